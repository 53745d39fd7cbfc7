# A first start straight into the stage (sourced by scripts/screenshots.sh after its own):
#   97-main-cold.png   the fifteen-shaft stage a second after a start with no art cache: the
#                      title and loading screens' pictures were made while the game started,
#                      the stage's own as its first frames met them; none is missing
[[ -d "$work/fifteen" ]] || prepare fifteen 15 150

rm -rf "$work/fifteen/cache"
start_game "$work/fifteen" "$out/97-main-cold.png" 1.5 --skip-title --no-guide --no-time-server
finish "$pid" "$out/97-main-cold.png"

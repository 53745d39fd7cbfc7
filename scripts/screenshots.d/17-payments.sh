# The stage's cash texts while it works by itself (sourced by scripts/screenshots.sh after its own):
#   17-payments.png  the fifteen-shaft stage under --autowork about twenty seconds after Play: each
#                    shaft's stock, the car's load and the house's stock in the compact cash
#                    notation, the cargadores walking, and a paid amount rising over the warehouse
#                    when one was paid just before the picture
# The animators that only count time while nothing draws, the cargadores that read their place
# only while they walk and the camera that places itself only on a change must look as ever here.

start_game "$work/fifteen" "$out/17-payments.png" 22 --autowork --no-guide
if wid="$(find_window "$pid")"; then
    click "$wid" "${play[@]}"
fi
finish "$pid" "$out/17-payments.png"

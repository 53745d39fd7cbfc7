# The shop's pictures (sourced by scripts/screenshots.sh, which defines the helpers):
#   60-shop.png     the real-money shop opened from the diamond board of a fresh stage
#   61-store.png    the store of goods for diamonds, after a pack was bought from the test store
#   62-confirm.png  the question before diamonds are spent on the one-hour investment
#   63-stars.png    the rating menu with four stars lit
# (Their games run with --no-guide: these pictures show their screens, not the tutorial's steps.)

diamond_board=(435 42)   # the HUD's diamond board (canvas 870, 84)
invest_buy=(402 458)     # the store's third row's buy button (canvas 805, 920)
fourth_star=(345 460)    # the rating menu's fourth star (canvas 690, 920)

# 60. The shop, opened with the diamond board as a player opens it.
start_game "$work/shop-fresh" "$out/60-shop.png" 7 --no-guide --skip-title
if wid="$(find_window "$pid")"; then
    sleep 3
    click "$wid" "${diamond_board[@]}"
fi
finish "$pid" "$out/60-shop.png"

# A save with diamonds bought from the test store and a first shaft, which sets what a diamond is worth.
echo "screenshots: buying a diamond pack from the test store (headless)"
printf '%s\n' '{"cmd":"advance","seconds":8}' '{"cmd":"shop_buy","id":"diamonds_500"}' \
    '{"cmd":"build_shaft","pay":"supercash"}' |
    "$game" --headless --control --quiet --no-guide --data-dir "$work/shop-rich" >> "$log" 2>&1 ||
    echo "screenshots: the shop's save was not made; the pictures show what it has"
cp -r "$work/shop-rich" "$work/shop-rich-2"

# 61. The store of goods.
start_game "$work/shop-rich" "$out/61-store.png" 6 --no-guide --skip-title --open-menu store
finish "$pid" "$out/61-store.png"

# 62. The question before paying, opened with the investment's buy button.
start_game "$work/shop-rich-2" "$out/62-confirm.png" 6 --no-guide --skip-title --open-menu store
if wid="$(find_window "$pid")"; then
    sleep 3
    click "$wid" "${invest_buy[@]}"
fi
finish "$pid" "$out/62-confirm.png"

# 63. The rating menu, four stars touched.
start_game "$work/shop-stars" "$out/63-stars.png" 6 --no-guide --skip-title --open-menu stars
if wid="$(find_window "$pid")"; then
    sleep 3
    click "$wid" "${fourth_star[@]}"
fi
finish "$pid" "$out/63-stars.png"

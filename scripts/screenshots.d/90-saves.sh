# Pictures of the save's failure alert (sourced by scripts/screenshots.sh):
#   90-save-disk-full.png  a game started on a full disk: the alert says progress is
#                          not being saved and why (needs root for the small tmpfs;
#                          skipped with a message otherwise)
# (Their games run with --no-guide: these pictures show their screens, not the tutorial's steps.)

save_disk="$work/full-disk"
mkdir -p "$save_disk"
if [[ "$(id -u)" != 0 ]] || ! mount -t tmpfs -o size=2m tmpfs "$save_disk" 2>> "$log"; then
    echo "screenshots: 90-save-disk-full.png skipped (mounting a small tmpfs needs root)"
else
    # Nothing left on the disk for the save.
    dd if=/dev/zero of="$save_disk/filler" bs=64k 2> /dev/null || true
    start_game "$save_disk/data" "$out/90-save-disk-full.png" 1.4 --no-guide --skip-title
    # The game ends with status 1 here on purpose: its last save failed.
    wait "$pid" || true
    if [[ -s "$out/90-save-disk-full.png" ]]; then
        echo "screenshots: $out/90-save-disk-full.png"
    else
        echo "screenshots: FAILED to take $out/90-save-disk-full.png (see $log)"
        failed=1
    fi
    umount -l "$save_disk"
fi

# Sourced by the end-to-end scripts (through scripts_run.sh and
# fixture_api.sh): the phone's clock, and so the fixture world's, starts from
# one instant whatever the day or hour the test runs, so every verdict is the
# same on any day. A run that names its own instant keeps it; the date sweep
# (date_sweep.sh) names the instants where calendars turn.
export KOZ_DEVICE_NOW="${KOZ_DEVICE_NOW:-2026-12-17T13:50:00+09:00}"

# phone_date [DAYS [FORMAT]]: the phone's day in Seoul, DAYS on from the
# pinned instant (default 0), as FORMAT (default %Y-%m-%d).
phone_date() {
  local instant="$KOZ_DEVICE_NOW"
  [[ "$instant" =~ ^-?[0-9]+$ ]] && instant="@$instant"
  local today
  today="$(TZ=Asia/Seoul date -d "$instant" +%Y-%m-%d)"
  TZ=Asia/Seoul date -d "$today ${1:-0} days" +"${2:-%Y-%m-%d}"
}

#!/usr/bin/env bash
# End to end: a log-in asked for by a page returns the traveller to that page.
# Each tab in front, an offer opened over it asks for a log-in by its 예약하기,
# its heart, its guide's chat and a review writer's link (and over the home,
# an offer its card pushed asks by its 예약하기); the traveller signs in by
# e-mail or by a sign-up, and `screen` then shows the offer, on a fresh
# start and after a log-out (which the profile tab has loaded first). Over the
# profile tab what it presents closes with the log-in, so the profile shows.
# One run per tab: its first row fresh, then a log-out before every other.
#   login_returns.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

export KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00
tabs=(홈 위시리스트 메시지 예약내역 프로필)
# The last only over the home, the one tab showing cards signed out.
askers=(purchase wish chat review card)
ask() {
  case "$1" in
    purchase) steps+=('open koz://offers/103' 'tap offerDetail.purchase') ;;
    wish) steps+=('open koz://offers/103' 'tap offerDetail.wish') ;;
    chat) steps+=('open koz://offers/101' scroll 'tap offerDetail.guide.message') ;;
    review) steps+=('open koz://offers/103' 'open koz://reservations/9101/reviews/create') ;;
    # A home card's offer, pushed on the home's own stack.
    card) steps+=('scroll up' scroll 'tap 4.0/0.0' 'tap offerDetail.purchase') ;;
  esac
}
# The e-mail door, or a sign-up of a new account; the phone verification a
# sign-up opens a second later is left at once.
door() {
  case "$1" in
    email) steps+=('tap login.email' 'type loginEmail.email traveller@example.com'
                   'type loginEmail.password secret1' 'tap loginEmail.login') ;;
    signup) steps+=('tap login.signup' 'type signUp.name 김여행' "type signUp.email new-$2@example.com"
                    'type signUp.password secret1' 'type signUp.rePassword secret1' 'tap signUp.terms.allAgree'
                    scroll 'tap signUp.confirm' 'wait 1' back) ;;
  esac
}
doors=(email signup)
log_out=('tap 프로필' 'tap profile.settings' 'tap 로그아웃')

# The rows of the run over tab $1: the fresh row, then every asker after a
# log-out, the doors taking turns. Sets steps (the run's commands) and rows
# (what each row is, for the verdict).
plan_tab() {
  local t="$1" tab="${tabs[$1]}" a d n
  local plan=("$((t % 4)):$((t % 2))")
  for a in 0 1 2 3; do plan+=("$a:$(((t + a) % 2))"); done
  if ((t == 0)); then plan+=("4:0" "4:1"); fi
  steps=()
  rows=()
  for n in "${!plan[@]}"; do
    a="${plan[$n]%:*}"
    d="${plan[$n]#*:}"
    if ((n > 0)); then steps+=("${log_out[@]}"); fi
    steps+=("tap $tab")
    ask "${askers[$a]}"
    door "${doors[$d]}" "$t-$n"
    steps+=(screen back)
    rows+=("$( ((n == 0)) && echo fresh || echo 'after a log-out'): ${askers[$a]} by ${doors[$d]} over $tab")
  done
}

# The runs mostly wait on the application: all of them at once.
pids=()
for t in "${!tabs[@]}"; do
  plan_tab "$t"
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home-$t" "$root/scripts/run" "${steps[@]}" quit \
    >"$work/out-$t" 2>&1 &
  pids+=("$!")
done
for t in "${!tabs[@]}"; do
  wait "${pids[$t]}" || { cat "$work/out-$t"; echo "the run over ${tabs[$t]} failed"; exit 1; }
done

for t in "${!tabs[@]}"; do
  tab="${tabs[$t]}"
  out="$work/out-$t"
  plan_tab "$t"
  if grep -qE '^tap: ' "$out"; then cat "$out"; echo "a tap missed over $tab"; exit 1; fi
  prompts="$(grep -c '^presented KOZLoginViewController "로그인"' "$out" || true)"
  [[ "$prompts" == "${#rows[@]}" ]] ||
    { cat "$out"; echo "$prompts log-in prompts for ${#rows[@]} rows over $tab"; exit 1; }
  expected='KOZNewOfferDetailViewController'
  [[ "$tab" == 프로필 ]] && expected='KOZProfileViewController "프로필"'
  # The first line each "> screen" printed, in order.
  mapfile -t landed < <(awk 'seen { print; seen = 0 } $0 == "> screen" { seen = 1 }' "$out")
  for n in "${!rows[@]}"; do
    [[ "${landed[$n]:-}" == "$expected" ]] ||
      { cat "$out"; echo "${rows[$n]}: landed on ${landed[$n]:-nothing}, not $expected"; exit 1; }
  done
done
echo "end-to-end: ok"

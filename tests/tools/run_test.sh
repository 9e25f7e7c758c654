#!/usr/bin/env bash
# run_test.sh RUN_SCRIPT
set -Eeuo pipefail
trap 'echo "failed at line $LINENO: $BASH_COMMAND"' ERR

run=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/my songs" "$scratch/bin"
cd "$scratch/my songs"

# refuses IN OUT COMPLAINT
refuses() {
  local status=0 said before
  before=$(ls -A && cksum -- *)
  said=$("$run" "$1" "$2" 2>&1) || status=$?
  echo "$said"
  [[ $status != 0 && $said == "run: $3"* && $said != *$'\n'* ]]
  [[ $(ls -A && cksum -- *) == "$before" ]]
}

# A quiet mono tone comes out in stereo, as long as it was, and peaking at half of full scale.
sox --rate 48000 --null 'quiet take[1].wav' synth 1 sine 440 vol 0.1
echo 'not this one' >'quiet take1.wav'
"$run" 'quiet take[1].wav' -out.flac
[[ "$(soxi -c ./-out.flac) $(soxi -r ./-out.flac) $(soxi -s ./-out.flac)" == '2 48000 48000' ]]
[[ $(sox ./-out.flac --null stats 2>&1) =~ 'Pk lev dB'\ +-6.02 ]]

echo 'not audio' >garbage.wav
echo 'precious' | tee out.wav >out.unknown
refuses missing.wav out.wav 'cannot read'
refuses garbage.wav out.wav 'cannot read'
refuses 'quiet take[1].wav' out.unknown 'cannot write'
refuses 'quiet take[1].wav' nowhere/out.wav 'cannot write'

# A stand-in for Wine hands the host a file that is no library.
printf '#!/usr/bin/env bash\nexec %q "${@/Varlo.dll/CMakeCache.txt}"\n' "$(command -v wine)" \
  >"$scratch/bin/wine"
chmod +x "$scratch/bin/wine"
PATH="$scratch/bin:$PATH" refuses 'quiet take[1].wav' out.wav 'cannot load the plug-in'

#!/usr/bin/env bash
# linkage_test.sh OBJDUMP DLL
set -euo pipefail

headers=$("$1" -p "$2")
exports=$(sed -n '/Name Pointer\] Table/,/^$/s/.*[0-9]\] //p' <<<"$headers" | LC_ALL=C sort | xargs)
imports=$(sed -n 's/.*DLL Name: //p' <<<"$headers")
echo "exports: $exports; imports: ${imports//$'\n'/ }"

[[ $headers == *'file format pei-x86-64'* ]]
[[ $exports == 'MAIN VSTPluginMain main' ]]
[[ -z $(grep -ivxE '(kernel32|msvcrt|user32|gdi32|gdiplus|ole32|shlwapi)\.dll' <<<"$imports") ]]

#!/usr/bin/env bash
# A speech synthesizer for speech-dispatcher's generic module: it writes each
# utterance it is given to $ZM_SPOKEN_LOG, one line "<time> START <text>",
# and then takes as long as speaking it would take at $ZM_SPOKEN_RATE
# characters a second, so that speech that is interrupted shows as it would
# be heard: what had not begun is not in the log.
text=$(printf '%s' "$1" | sed -e 's/<[^>]*>//g' -e "s/&apos;/'/g" -e 's/&quot;/"/g' \
    -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g')
printf '%s START %s\n' "$(date +%s.%3N)" "$text" >>"$ZM_SPOKEN_LOG"
sleep "$(awk -v n=${#text} -v rate="${ZM_SPOKEN_RATE:-14}" 'BEGIN { printf "%.2f", 0.05 + n / rate }')"

# Prints the rows of bench/figures.jq and bench/startup.sh as one table,
# with the ratio of each figure to its yardstick. Run with LC_ALL=C: widths
# are counted in characters by skipping UTF-8 continuation bytes ("µs").
BEGIN {
    FS = "\t"
    line("figure", "value", "", "against", "value", "ratio")
}

function width(text, copy) {
    copy = text
    gsub(/[\200-\277]/, "", copy)
    return length(copy)
}

function pad(text, columns) {
    while (width(text) < columns)
        text = text " "
    return text
}

function padLeft(text, columns) {
    while (width(text) < columns)
        text = " " text
    return text
}

function number(value) {
    if (value == "")
        return ""
    return sprintf(value == int(value) ? "%d" : "%.1f", value)
}

function line(figure, value, unit, yardstick, against, ratio, text) {
    text = pad(figure, 44) " " padLeft(value, 10) " " pad(unit, 5) "  " \
           pad(yardstick, 24) " " padLeft(against, 10) " " padLeft(ratio, 8)
    sub(/ +$/, "", text)
    print text
}

$1 != section {
    section = $1
    print ""
    print section
}

{
    ratio = ""
    if ($6 != "" && $6 + 0 != 0)
        ratio = sprintf("%.3g", $3 / $6)
    line("  " $2, number($3), $4, $5, number($6), ratio)
}

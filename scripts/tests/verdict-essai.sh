# Shared by the checkers' tests: judges one case's run of a checker.
#
# juger NAME VERDICT STATUS OUTPUT
#   VERDICT  succes, or echec:TEXT: the checker was to accept the tree (status
#            0), or to refuse it (status 1) with TEXT in its OUTPUT file.
# A case judged wrong is printed with the checker's output and counted in
# $echecs.
juger() {
  case "$2" in
    succes)
      if [ "$3" -ne 0 ]; then
        echo "ECHEC $1: refused, expected accepted"
        sed 's/^/    /' "$4"
        echecs=$((echecs + 1))
      fi ;;
    echec:*)
      if [ "$3" -ne 1 ] || ! grep -qF -- "${2#echec:}" "$4"; then
        echo "ECHEC $1: expected a refusal showing '${2#echec:}' (status $3)"
        sed 's/^/    /' "$4"
        echecs=$((echecs + 1))
      fi ;;
  esac
}

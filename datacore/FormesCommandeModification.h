#pragma once
// The part that every change command writes before its own fields: the name
// of the persistent datum it is addressed to. A reader finds the datum by
// that name through the serialisation context of the formatter (the base
// being read), so that a command read from a base file or received from the
// main server is tied to this program's own datum. The two older
// command-file forms carry a few bytes of their own before the name, which
// are skipped. Main thread only.
#include "foundation/Formatter.h"

class TCommandeModification;

namespace FormesCommandeModification {

// The target datum's name (empty for a command without target).
void EcrireNetDonnee(IFormatter* AFormatter, TCommandeModification* ACommande);
// Reads a name and gives the command the datum of that name. A formatter
// without context, or a name that is not a datum of the base, raises
// EExceptionLectureStream: the command could not be applied to anything.
void LireNetDonnee(IFormatter* AFormatter, TCommandeModification* ACommande);
// A transfer that failed without raising (a formatter whose raise flag is
// off) raises EReadError "Erreur de lecture du flux" or EWriteError "Erreur
// d'écriture dans le flux": a command is never half read in silence.
int32_t VerifierLecture(int32_t ACompte);
int32_t VerifierEcriture(int32_t ACompte);
// The older form "with format": a string and a byte before the name.
void SauterPrefixePlusFormat(IFormatter* AFormatter);
// The older form before serialised articles: a byte before the name.
void SauterPrefixeAvantArticleNetXiSerialise(IFormatter* AFormatter);

}  // namespace FormesCommandeModification

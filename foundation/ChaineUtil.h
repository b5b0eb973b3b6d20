#pragma once
// Text helpers used throughout the program: padding, trimming blanks,
// removing or replacing characters, cutting a text at separators, comparing
// without accents, and filtering a text through an encoding.
// Positions and lengths count UTF-16 code units. Callable from any thread.
#include <cstdint>
#include <vector>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TEncoding;

namespace ChaineUtil {

// ATexte followed by blanks up to ALargeur characters; unchanged when already
// as long or longer.
Chaine CompleterADroite(ChaineVue ATexte, int32_t ALargeur);
// Removes every occurrence of each character of ACaracteres.
void SupprimerCaracteres(Chaine& ATexte, ChaineVue ACaracteres);
// Replaces every occurrence of each character of ACaracteres by ARemplacement.
void RemplacerCaracteres(Chaine& ATexte, ChaineVue ACaracteres, Char ARemplacement);
// Remove leading, trailing or both blanks and tabs; answer how many went.
int32_t SupprimerBlancsAGauche(Chaine& ATexte);
int32_t SupprimerBlancsADroite(Chaine& ATexte);
int32_t SupprimerBlancs(Chaine& ATexte);
// Every character becomes ACaractere; the length is kept.
void RemplirAvec(Chaine& ATexte, Char ACaractere);
// ADebut receives the part before the first ACaractere and ATexte keeps the
// part after it; without ACaractere, ADebut is the whole text and ATexte
// becomes empty.
void ExtraireJusquACaractere(Chaine& ATexte, Char ACaractere, Chaine& ADebut);
// The same with a separator text (an empty separator is never found).
void ExtraireJusquA(Chaine& ATexte, ChaineVue ASeparateur, Chaine& ADebut);
bool EstChiffre(Char ACaractere);
bool ContientCaractere(Char ACaractere, ChaineVue ACaracteres);
// Appends ASeparateur (when ATexte is not empty), then AAjout.
void AjouterAvecSeparateur(Chaine& ATexte, ChaineVue AAjout, ChaineVue ASeparateur);
// The same with CR LF.
void AjouterLigne(Chaine& ATexte, ChaineVue AAjout);
// The parts of ATexte between the separators, left to right. ANombreMax 0
// gives no part; a negative ANombreMax, no limit; otherwise the last of the
// ANombreMax parts is the whole rest of the text. A text ending with the
// separator ends with an empty part, an empty text is one empty part, and an
// empty separator is never found (one part: the text).
TDynArray<Chaine> Decouper(ChaineVue ATexte, ChaineVue ASeparateur, int32_t ANombreMax);
// -1, 0 or 1 in French order, ignoring case and diacritics; hyphens and
// apostrophes count as the symbols they are ("co-op" differs from "coop").
int32_t ComparerSansAccents(ChaineVue A, ChaineVue B);
// Frees AEncodage unless it is one of the shared standard encodings; sets it
// to nil either way.
void LibererEncodage(TEncoding*& AEncodage);
// The encoding announced by the byte-order mark at the start of ABuffer and
// the mark's length; ADefaut (the default code page when nil) and 0 when the
// buffer has no mark.
int32_t DetecterEncodage(const std::vector<uint8_t>& ABuffer, TEncoding*& AEncodage, TEncoding* ADefaut);
// ATexte converted to the bytes of AEncodage and back: what the encoding
// cannot hold is replaced ("é" becomes "e" in US-ASCII). A nil encoding
// raises EArgumentException.
Chaine FiltrerParEncodage(ChaineVue ATexte, const TEncoding* AEncodage);
// True when a character code is above 127.
bool ContientNonAscii(ChaineVue ATexte);
// A file name made of 7-bit characters: ATexte through US-ASCII, blanks
// replaced by "_", and the characters ?*,"~/\<>:| removed.
Chaine NomFichierAscii(ChaineVue ATexte);

}  // namespace ChaineUtil

// The rich texts of the help and notice boxes (ui/kit/format-textes-riches.md),
// as the editor frame reads them: any bytes give a document or a refusal,
// never an exception. A refusal leaving something in the document, or a
// document with more characters than the bytes read, is a finding.
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/fuzz/Fuzz.h"
#include "ui/kit/LecteurRTF.h"

namespace FuzzTexteRiche {

void InitialiserCible() {}

void EcrireGraines() {
  const auto graine = [](const char* ANom, std::string_view ATexte) {
    Fuzz::EcrireGraine(ANom, Fuzz::Octets(ATexte.begin(), ATexte.end()));
  };
  graine("aide",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
         "\\f0\\fs20 Le port est {\\b d\\'e9j\\'e0 pris} par un \\cf1 autre\\cf0  programme.\\par "
         "{\\field{\\*\\fldinst{HYPERLINK \"http://www.exemple.fr/\"}}{\\fldrslt{\\ul le site}}}"
         " \\u233? \\uc2\\u-3913xy\\par}");
  graine("destinations", "{\\rtf1{\\*\\generator W;}{\\info{\\title T}}{\\pict\\bin4 {}}}x\\tab y\\line z}");
  graine("coupe", "{\\rtf1 {\\b gras");
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view octets(reinterpret_cast<const char*>(AOctets), ATaille);
  LecteurRTF::TDocument document;
  const LecteurRTF::TResultat resultat = LecteurRTF::Lire(octets, document);
  if (!resultat.Reussi()) {
    if (!document.Paragraphes.empty()) Fuzz::Signaler("refus avec du contenu");
    if (resultat.Position > ATaille) Fuzz::Signaler("position au-delà du texte");
    return 0;
  }
  size_t caracteres = 0;
  for (const LecteurRTF::TParagraphe& p : document.Paragraphes)
    for (const LecteurRTF::TFragment& f : p.Fragments) {
      if (f.Texte.empty()) Fuzz::Signaler("fragment vide");
      caracteres += f.Texte.size();
    }
  if (caracteres > ATaille) Fuzz::Signaler("plus de caractères que d'octets");
  document.TexteBrut();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"texte_riche", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzTexteRiche

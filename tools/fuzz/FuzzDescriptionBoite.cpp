// The descriptions of the help and notice boxes (the text form of a
// component, ui/kit/format-textes-riches.md), as the box editor and the
// assistant service read them: any bytes give an object or a refusal, and
// a title, never an exception. A refusal leaving something in the object, a
// refusal on a line past the text's, or a title longer than the text is a
// finding.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"
#include "ui/kit/LecteurDescription.h"

namespace FuzzDescriptionBoite {

void InitialiserCible() {}

void EcrireGraines() {
  const auto graine = [](const char* ANom, std::string_view ATexte) {
    Fuzz::EcrireGraine(ANom, Fuzz::Octets(ATexte.begin(), ATexte.end()));
  };
  graine("information",
         "object MFichePortPris: TMKTraductionEditeur\r\n"
         "  Left = 0\r\n"
         "  Header.PageWidth = 6330\r\n"
         "  Header.PageHeight = 2160\r\n"
         "  TexteRiche = \r\n"
         "    '{\\rtf1 Le port est '#233't'#233' pris.\\par}'\r\n"
         "  Titre = 'Port d'#233'j'#224' pris'\r\n"
         "  Information.Possible = True\r\n"
         "  Confirmation.Boutons = [MKBCancel, MKBOK]\r\n"
         "  TypeCourant = MKInformation\r\n"
         "end\r\n");
  graine("valeurs",
         "object A: T\r\n  R = 1.5e2\r\n  H = $FF\r\n  L = (\r\n    1\r\n    'a' +\r\n    'b')\r\n"
         "  B = {\r\n    0AFF}\r\n  C = <\r\n    item\r\n      X = 1\r\n    end>\r\n"
         "  object E: T2 [1]\r\n  end\r\nend\r\n");
  graine("coupe", "object A: T\r\n  Titre = 'abc");
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view octets(reinterpret_cast<const char*>(AOctets), ATaille);
  LecteurDescription::TObjet objet;
  const LecteurDescription::TResultat resultat = LecteurDescription::Lire(octets, objet);
  if (!resultat.Reussi()) {
    if (!objet.Nom.empty() || !objet.Classe.empty() || !objet.Proprietes.empty() || !objet.Enfants.empty())
      Fuzz::Signaler("refus avec du contenu");
    if (resultat.Ligne < 0 || static_cast<size_t>(resultat.Ligne) > ATaille + 1)
      Fuzz::Signaler("ligne au-delà du texte");
  }
  const Chaine texte = DepuisAnsi(octets);
  if (LecteurDescription::TitreDeDescription(texte).size() > texte.size()) Fuzz::Signaler("titre plus long que le texte");
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"description_boite", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzDescriptionBoite

#include "web/RequeteHttpTraitementEnCours.h"

#include <gtest/gtest.h>

#include <string>

#include "link/ResultatsSaisieHttp.h"
#include "platform/Texte.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"

namespace RequeteHttpTraitementEnCoursTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// Polls a ring of its own instead of the program's.
class TSuiviEssai : public TRequeteHttpTraitementEnCours {
 public:
  explicit TSuiviEssai(THttpBufferSaisieClientLeger* ABuffer)
      : TRequeteHttpTraitementEnCours(nullptr, nullptr, nullptr), FBuffer(ABuffer) {}

 protected:
  THttpBufferSaisieClientLeger* Buffer() const override { return FBuffer; }

 private:
  THttpBufferSaisieClientLeger* FBuffer;
};

// The answer to one poll of ARequeteId.
std::string Poll(TRequeteHttpTraitementEnCours& ASuivi, const std::string& ARequete) {
  IXMLDocument requete = TDocumentXml::Creer();
  requete.ChargerXml(DepuisUtf8(ARequete));
  IXMLDocument reponse = TDocumentXml::Creer();
  reponse.ChargerXml(u"<TraitementEnCoursReponse/>");
  ASuivi.Executer(reponse.ElementDocument(), requete.ElementDocument(), nullptr, 1, 5, Espace_Professeur);
  return U8(reponse.ElementDocument().Xml());
}

}  // namespace

TEST(RequeteHttpTraitementEnCours, TraitementPuisResultatUneSeuleFois) {
  THttpBufferSaisieClientLeger buffer;
  IPtr<IConteneurHttp> garde(new TSuiviEssai(&buffer));
  auto& suivi = *dynamic_cast<TSuiviEssai*>(garde.get());
  uint32_t premier = 0, second = 0;
  ASSERT_EQ(buffer.EcrireRequeteSaisie(2, u"<SaisieNotes/>", u"a", premier, nullptr), RER_OK);
  ASSERT_EQ(buffer.EcrireRequeteSaisie(7, u"<SaisieAbsences/>", u"b", second, nullptr), RER_OK);
  const std::string poll = "<TraitementEnCours><Traitement G=\"" + std::to_string(second) + "\"/></TraitementEnCours>";
  const std::string attente =
      "<TraitementEnCoursReponse><Traitement G=\"" + std::to_string(second) + "\"/></TraitementEnCoursReponse>";

  // Held, waiting and then in progress: the same node comes back.
  EXPECT_EQ(Poll(suivi, poll), attente);
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  ASSERT_TRUE(buffer.LireRequete(parametres, flux));
  buffer.SupprimerRequete(IPtr<IResultat>(new TSuccesSaisieHttp(u"ok")));
  ASSERT_TRUE(buffer.LireRequete(parametres, flux));
  EXPECT_EQ(Poll(suivi, poll), attente);

  // Done: the first poll receives the result, the next ones nothing.
  buffer.SupprimerRequete(IPtr<IResultat>(new TAnnulationSaisieHttp(u"annulée")));
  EXPECT_EQ(Poll(suivi, poll), "<TraitementEnCoursReponse><MessageAnnulation/></TraitementEnCoursReponse>");
  EXPECT_EQ(Poll(suivi, poll), "<TraitementEnCoursReponse/>");
  EXPECT_EQ(Poll(suivi, "<TraitementEnCours><Traitement G=\"" + std::to_string(premier) + "\"/></TraitementEnCours>"),
            "<TraitementEnCoursReponse><MessageSucces/></TraitementEnCoursReponse>");

  // A critical error answers "MessageErreur" alone; a poll without
  // "Traitement", or of an id never given, answers nothing.
  uint32_t troisieme = 0;
  ASSERT_EQ(buffer.EcrireRequeteSaisie(6, u"<SaisieCahierDeTextes/>", u"c", troisieme, nullptr), RER_OK);
  ASSERT_TRUE(buffer.LireRequete(parametres, flux));
  buffer.SupprimerRequete(IPtr<IResultat>(new TErreurCritiqueSaisieHttp(u"base absente")));
  EXPECT_EQ(Poll(suivi, "<TraitementEnCours/>"), "<TraitementEnCoursReponse/>");
  EXPECT_EQ(Poll(suivi, "<TraitementEnCours><Traitement G=\"999\"/></TraitementEnCours>"),
            "<TraitementEnCoursReponse/>");
  EXPECT_EQ(Poll(suivi, "<TraitementEnCours><Traitement G=\"" + std::to_string(troisieme) + "\"/></TraitementEnCours>"),
            "<TraitementEnCoursReponse><MessageErreur/></TraitementEnCoursReponse>");
}

// Without the program's ring (publication never started), nothing.
TEST(RequeteHttpTraitementEnCours, SansFileRienNEstRepondu) {
  IPtr<IConteneurHttp> garde(new TSuiviEssai(nullptr));
  EXPECT_EQ(Poll(*dynamic_cast<TSuiviEssai*>(garde.get()),
                 "<TraitementEnCours><Traitement G=\"1\"/></TraitementEnCours>"),
            "<TraitementEnCoursReponse/>");
}

}  // namespace RequeteHttpTraitementEnCoursTest

#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/meetings/NetTableTrv_PresidentConseilQELAvantTarvik.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace ConvertisseurPersonnelConseilsQELAvantTarvikTest {

using ServicesAnciensPersonnelsEssai::TServicesAnciensPersonnelsEssai;

// A president named by two old courses is convoked to both councils once
// the base is read; a course without council, an untranslated president
// and a refused convocation are left out.
TEST(ConvertisseurPersonnelConseilsQELAvantTarvik, PresidentConvoqueApresLecture) {
  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurPresidentConseilQELAvantTarvik::Instancier(ANetBase);
  };
  TBaseXiTrv* base = contexte.BaseXi.get();
  base->SetServices(&liste);
  auto* services = new TServicesAnciensPersonnelsEssai(base);
  services->Recenser(liste);
  contexte.Base->Ouvrir(PMK_QEL, {17, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PRESIDENTCONSEILQELAVANTTARVIK");
  auto* convertisseur = dynamic_cast<TConvertisseurPresidentsConseilsQELAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(net, ConvertisseurPersonnelConseilsQELAvantTarvik::cNomPresident));
  ASSERT_NE(convertisseur, nullptr);
  // The participants' converter is not the presidents' one.
  EXPECT_EQ(ConvertisseurPersonnelConseilsQELAvantTarvik::Convertisseur(
                net, ConvertisseurPersonnelConseilsQELAvantTarvik::cNomAutreParticipant),
            nullptr);

  uint32_t identsCours[3];
  uint32_t conseils[2];
  for (int i = 0; i < 3; ++i) {
    TypeCours cours{};
    const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
    identsCours[i] = cours.Ident;
    if (i == 2) break;  // the third course has no council
    TypeConseilDeClasse conseil{};
    conseil.NumeroCours = numeroCours;
    conseils[i] = CreerLigne(*base->XiConseilDeClasse(), conseil);
  }
  convertisseur->ConvertirParticipant(11, u"Lenoir", 0, 0, u"", u"Eva");
  const uint32_t numero = convertisseur->Translater(11);
  ASSERT_NE(numero, 0u);
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(net, 11, identsCours[0]);
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(net, 11, identsCours[1]);
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(net, 11, identsCours[2]);
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(net, 11, 0);
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(net, 0, identsCours[0]);
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(net, 12, identsCours[0]);  // never translated

  ConvertisseursNetXiTrv::Dictionnaire(net)->TraiterPostLecture();
  ASSERT_EQ(services->FConvocations.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(services->FConvocations[i].Conseil, conseils[i]);
    EXPECT_EQ(services->FConvocations[i].Genre, GCC_President);
    EXPECT_EQ(services->FConvocations[i].Convoque, numero);
  }
  // Refusals are swallowed.
  services->FRefus = {"CreerObligatoire"};
  EXPECT_NO_THROW(convertisseur->TraiterPostLecture());
  base->SetServices(nullptr);
}

// Without a dictionary (a base of the program's own version) nothing is
// translated nor gathered.
TEST(ConvertisseurPersonnelConseilsQELAvantTarvik, SansDictionnaire) {
  EXPECT_EQ(TConvertisseurAutreParticipantConseilsQELAvantTarvik::Translation(nullptr, 5), 0u);
  EXPECT_EQ(TConvertisseurPresidentsConseilsQELAvantTarvik::Translation(nullptr, 5), 0u);
  EXPECT_NO_THROW(TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(nullptr, 5, 6));
}

}  // namespace ConvertisseurPersonnelConseilsQELAvantTarvikTest

#include "storage/meetings/NetTableTrv_AutreParticipantConseil.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AutreParticipantConseilTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensPersonnelsEssai;

namespace {

// A timetable base of that version reading the participants, with the
// stand-in services registered.
struct TAutreParticipantEssai {
  explicit TAutreParticipantEssai(std::initializer_list<uint8_t> AVersion) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurAutreParticipantConseilAvantTarvik::Instancier(ANetBase);
    };
    contexte.BaseXi->SetServices(&liste);
    services = new TServicesAnciensPersonnelsEssai(contexte.BaseXi.get());
    services->Recenser(liste);
    contexte.Base->Ouvrir(PMK_QEL, AVersion);
    net = contexte.Base->GetNetXiParNom(u"AUTREPARTICIPANTCONSEIL");
  }
  ~TAutreParticipantEssai() { contexte.BaseXi->SetServices(nullptr); }
  TBaseXiTrv* Base() const { return contexte.BaseXi.get(); }
  TypePersonnel Personnel(uint32_t ANumero) const {
    TypePersonnel personnel;
    Base()->XiPersonnel()->LireArticle(ANumero, personnel);
    return personnel;
  }
  uint32_t Translation(uint32_t AIdent) const {
    return TConvertisseurAutreParticipantConseilsQELAvantTarvik::Translation(net, AIdent);
  }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TServicesAnciensPersonnelsEssai* services = nullptr;
  TNetXi* net = nullptr;
};

TClass AutreParticipantEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurAutreParticipantConseilAvantTarvik::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"AUTREPARTICIPANTCONSEIL");
  if (net == nullptr) return nullptr;
  EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(net, u"C_Cvt_AutreParticipantConseilQELAvantTarvik"), nullptr);
  return net->ClassType();
}

}  // namespace

TEST(NetTableTrv_AutreParticipantConseil, ChoixDuFormat) {
  EXPECT_EQ(AutreParticipantEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetAutreParticipantConseilQELAvant1600::StaticClass());
  EXPECT_EQ(AutreParticipantEssaiClasse(PMK_QEL, {19, 0, 0, 0}),
            TNetAutreParticipantConseilQELAvantTarvik::StaticClass());
  EXPECT_EQ(AutreParticipantEssaiClasse(PMK_QEL, {20, 0, 0, 0}), nullptr);
  EXPECT_EQ(AutreParticipantEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), nullptr);
  EXPECT_EQ(AutreParticipantEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

// Below 16: the record's bytes, the built-in staff dropped, the member
// created with his function and coordinates, and the translation recorded.
TEST(NetTableTrv_AutreParticipantConseil, Avant16OctetsEtPersonnelCree) {
  TAutreParticipantEssai essai({15, 0, 0, 0});
  ASSERT_NE(dynamic_cast<TNetAutreParticipantConseilQELAvant1600*>(essai.net), nullptr);
  TBaseXiTrv* base = essai.Base();
  TypeCivilite civilite{};
  civilite.Nom = u" Mme ";
  const uint32_t numeroCivilite = CreerLigne(*base->XiCivilite(), civilite);
  TypePersonnel predefini;
  base->XiPersonnel()->InitialiserArticle(predefini);
  predefini.OrigineCreation = OCPe_Expl_CPE;
  predefini.Nom = u"CPE";
  const uint32_t numeroPredefini = CreerLigne(*base->XiPersonnel(), predefini);

  TypeNetAutreParticipantConseilQELAvant16 stocke{};
  stocke.Ident = 7;
  stocke.IdentCivilite = civilite.Ident;
  stocke.Nom = u"Martin";
  stocke.Prenom = u"Anne";
  stocke.Fonction = u"Infirmière";
  stocke.Adresse1 = u"3 rue";
  stocke.EMail = u"a@b";
  stocke.TelephonePortable = u"0611";
  stocke.AvecSMS = true;
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAutreParticipantConseilQELAvant16, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 637);
  EXPECT_EQ(hexa.substr(0, 16), "07000000" + Hexa32(civilite.Ident));
  EXPECT_EQ(hexa.substr(2 * 8, 12), "06004D006100");                  // Nom: length 6, "Ma"
  EXPECT_EQ(hexa.substr(2 * 132, 8), "0A004900");                     // Fonction: length 10, "I"
  EXPECT_EQ(hexa.substr(2 * 450, 8), "03006100");                     // EMail
  EXPECT_EQ(hexa.substr(2 * 636), "01");                              // AvecSMS
  Lire<TypeParticipantConseilQELLu>(*essai.net, hexa);

  EXPECT_EQ(essai.services->FPersonnelsSupprimes, std::vector<uint32_t>{numeroPredefini});
  EXPECT_EQ(essai.services->FOptionSuppression, OOT_ContinuerSiErreur);
  const uint32_t numero = essai.Translation(7);
  ASSERT_NE(numero, 0u);
  const TypePersonnel personnel = essai.Personnel(numero);
  EXPECT_EQ(personnel.Nom, u"Martin");
  EXPECT_EQ(personnel.Prenom, u"Anne");
  EXPECT_EQ(personnel.NumeroCivilite, numeroCivilite);
  EXPECT_FALSE(personnel.PresidentConseil);
  TypeFonctionPersonnel fonction;
  base->XiFonctionPersonnel()->LireArticle(personnel.NumeroFonction, fonction);
  EXPECT_EQ(fonction.Nom, u"Infirmière");
  EXPECT_EQ(fonction.GenreFonction, FP_Autre);
  TypeCoordonnees coordonnees;
  base->XiCoordonnees()->LireArticle(personnel.NumeroCoordonnees, coordonnees);
  EXPECT_EQ(coordonnees.Adresse1, u"3 rue");
  EXPECT_EQ(coordonnees.Email, u"a@b");
  EXPECT_TRUE(coordonnees.EmailAutorise);
  EXPECT_EQ(coordonnees.TelephonePortable.Numero, u"0611");
  EXPECT_TRUE(coordonnees.SMSAutorise);

  // A second participant with an empty address, an unnamed civility and
  // the function, trimmed, of an existing one: no coordinates, no civility,
  // the same function.
  TypeCivilite sansNom{};
  CreerLigne(*base->XiCivilite(), sansNom);
  TypeNetAutreParticipantConseilQELAvant16 second{};
  second.Ident = 8;
  second.IdentCivilite = sansNom.Ident;
  second.Nom = u"Petit";
  second.Fonction = u" Infirmière";
  Lire<TypeParticipantConseilQELLu>(
      *essai.net, ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAutreParticipantConseilQELAvant16, second, false));
  const TypePersonnel petit = essai.Personnel(essai.Translation(8));
  EXPECT_EQ(petit.NumeroCoordonnees, 0u);
  EXPECT_EQ(petit.NumeroCivilite, 0u);
  EXPECT_EQ(petit.NumeroFonction, personnel.NumeroFonction);
  EXPECT_EQ(essai.services->FCoordonneesCreees.size(), 1u);
}

// A member of the same names is reused unless he presides councils; then
// a new member named with "_" stands for the participant. Refusals of the
// services leave the participant without coordinates or translation.
TEST(NetTableTrv_AutreParticipantConseil, HomonymesEtRefus) {
  TAutreParticipantEssai essai({19, 0, 0, 0});
  ASSERT_NE(dynamic_cast<TNetAutreParticipantConseilQELAvantTarvik*>(essai.net), nullptr);
  TBaseXiTrv* base = essai.Base();
  TypePersonnel membre;
  base->XiPersonnel()->InitialiserArticle(membre);
  membre.Nom = u"Blanc";
  membre.Prenom = u"Luc";
  const uint32_t numeroMembre = CreerLigne(*base->XiPersonnel(), membre);
  TypePersonnel president = membre;
  president.Nom = u"Noir";
  president.PresidentConseil = true;
  const uint32_t numeroPresident = CreerLigne(*base->XiPersonnel(), president);
  TypeCoordonnees adresse{};
  const uint32_t numeroAdresse = CreerLigne(*base->XiCoordonnees(), adresse);

  // Typed record: idents, then each text as its byte count and UTF-8 bytes.
  const std::string blanc = "05000000" "00000000" + ChaineCourteEssai::ChaineFormatee(u"Blanc") +
                            ChaineCourteEssai::ChaineFormatee(u"Luc") + ChaineCourteEssai::ChaineFormatee(u"") +
                            "00000000";
  Lire<TypeParticipantConseilQELLu>(*essai.net, blanc);
  EXPECT_EQ(essai.Translation(5), numeroMembre);
  EXPECT_TRUE(essai.services->FPersonnelsCrees.empty());

  const std::string noir = "06000000" "00000000" + ChaineCourteEssai::ChaineFormatee(u"Noir") +
                           ChaineCourteEssai::ChaineFormatee(u"Luc") + ChaineCourteEssai::ChaineFormatee(u"Chef") +
                           Hexa32(adresse.Ident);
  Lire<TypeParticipantConseilQELLu>(*essai.net, noir);
  const uint32_t numero = essai.Translation(6);
  ASSERT_NE(numero, 0u);
  EXPECT_NE(numero, numeroPresident);
  const TypePersonnel nouveau = essai.Personnel(numero);
  EXPECT_EQ(nouveau.Nom, u"_Noir");
  EXPECT_EQ(nouveau.NumeroCoordonnees, numeroAdresse);
  EXPECT_FALSE(nouveau.PresidentConseil);

  // A refused creation: no translation, the reading goes on.
  essai.services->FRefus = {"CreerEntierement"};
  const std::string refuse = "09000000" "00000000" + ChaineCourteEssai::ChaineFormatee(u"Gris") +
                             ChaineCourteEssai::ChaineFormatee(u"") + ChaineCourteEssai::ChaineFormatee(u"") +
                             "00000000";
  Lire<TypeParticipantConseilQELLu>(*essai.net, refuse);
  EXPECT_EQ(essai.Translation(9), 0u);
  // A missing civility is reported.
  const std::string civiliteInconnue = "0A000000" "63000000" + ChaineCourteEssai::ChaineFormatee(u"Roux") +
                                       ChaineCourteEssai::ChaineFormatee(u"") +
                                       ChaineCourteEssai::ChaineFormatee(u"") + "00000000";
  EXPECT_THROW(Lire<TypeParticipantConseilQELLu>(*essai.net, civiliteInconnue), Exception);
}

// Below 16, a refused coordinates creation is swallowed.
TEST(NetTableTrv_AutreParticipantConseil, Avant16CoordonneesRefusees) {
  TAutreParticipantEssai essai({12, 0, 0, 0});
  essai.services->FRefus = {"CoordonneesCreerSurModele"};
  TypeNetAutreParticipantConseilQELAvant16 stocke{};
  stocke.Ident = 3;
  stocke.Nom = u"Vert";
  stocke.Adresse2 = u"B";
  Lire<TypeParticipantConseilQELLu>(
      *essai.net, ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetAutreParticipantConseilQELAvant16, stocke, false));
  const uint32_t numero = essai.Translation(3);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(essai.Personnel(numero).NumeroCoordonnees, 0u);
}

}  // namespace NetTableTrv_AutreParticipantConseilTest

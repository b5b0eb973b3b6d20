#include "storage/communication/NetTableTrv_SMSEnvoye.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/RequetesVisu_Eleve.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/communication/TableTrv_SMSType.h"

namespace NetTableTrv_SMSEnvoyeTest {

using namespace NetTableEssai;

namespace {

TClass SMSEnvoyeEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSMSEnvoye::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SMSENVOYE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A base of that product and version with its sent-SMS mapping, a pupil
// "DURAND Léa", a staff member and an SMS template "Retard".
struct TSMSEnvoyeEssai {
  TSMSEnvoyeEssai(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSMSEnvoye::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
    net = contexte.Base->GetNetXiParNom(u"SMSENVOYE");
    TypeEleve eleve{};
    eleve.Nom = u"DURAND";
    eleve.Prenom = u"Léa";
    numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
    identEleve = eleve.Ident;
    TypePersonnel personnel{};
    personnel.Nom = u"MARTIN";
    numeroPersonnel = CreerLigne(*contexte.BaseXi->XiPersonnel(), personnel);
    identPersonnel = personnel.Ident;
    TypeSMSTypeCP modele{};
    modele.Libelle = u"Retard";
    numeroModele = CreerLigne(*contexte.BaseXi->XiSMSType(), modele);
    identModele = modele.Ident;
  }
  TContexteStockageEssai contexte;
  TNetXi* net = nullptr;
  uint32_t numeroEleve = 0, identEleve = 0, numeroPersonnel = 0, identPersonnel = 0, numeroModele = 0,
           identModele = 0;
};

}  // namespace

TEST(NetTableTrv_SMSEnvoye, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypePersonnel personnel{};
  const uint32_t numeroPersonnel = CreerLigne(*base->XiPersonnel(), personnel);
  auto net = Mapping<TNetSMSEnvoye>(base.get(), base->XiSMSEnvoye(), u"SMSENVOYE");
  TypeSMSEnvoyeCP sms{};
  sms.Ident = 1;
  sms.JVSMID = u"J";
  sms.DateEnvoi = 0.5;
  sms._GenreCible = GIM_Personnel;
  sms.NumeroCible = numeroPersonnel;
  sms._GenreDestinataire = GIM_Personnel;
  sms.NumeroDestinataire = numeroPersonnel;
  sms.TelDestinataire = u"06";
  sms.Texte = u"T";
  sms.CodeStatut = -1;
  sms.Cout = 0.75;
  sms.ProduitEnvoyeur = PMK_QEL;
  sms.EstExtrait = true;
  const std::string identPersonnel = Hexa32(personnel.Ident);
  const std::string hexa = "01000000" "01000000" "4A" "000000000000E03F" "03000000" "00000000" "00000000" +
                           identPersonnel + "03000000" "00000000" "02000000" "3036" + identPersonnel +
                           "00000000" "00000000" "01000000" "54" "FFFFFFFF" "00000000" "000000000000E83F" "02" "01";
  EXPECT_EQ(Ecrire(*net, sms), hexa);
  const auto lu = Lire<TypeSMSEnvoyeCP>(*net, hexa);
  EXPECT_EQ(lu.NumeroCible, numeroPersonnel);
  EXPECT_EQ(lu.NumeroDestinataire, numeroPersonnel);
  EXPECT_EQ(lu.JVSMID, u"J");
  EXPECT_EQ(lu.CodeStatut, -1);
  EXPECT_EQ(lu.Cout, 0.75);
  EXPECT_TRUE(lu.EstExtrait);
  // A company contact (kind 6) is not translated, and no error is reported.
  TypeNetSMSEnvoyeCP stocke{};
  stocke._GenreDestinataire = GIM_RespEntreprise;
  stocke.IdentDestinataire = 77;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sms, erreur, 0);
  EXPECT_EQ(sms.NumeroDestinataire, 0u);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
}

TEST(NetTableTrv_SMSEnvoye, ChoixDuFormat) {
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_TARVIK, 20), TNetSMSEnvoye::StaticClass());
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_QEL, 15), TNetSMSEnvoyeQELAvant16_0_0::StaticClass());
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_QEL, 16), TNetSMSEnvoyeQELAvant20_0_0::StaticClass());
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_VIRAMEL, 10), TNetSMSEnvoyeVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_VIRAMEL, 11), TNetSMSEnvoyeVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_VIRAMEL, 12), TNetSMSEnvoyeVLMAvant20_0_0::StaticClass());
  EXPECT_EQ(SMSEnvoyeEssaiClasse(PMK_QEL, 20), TNetSMSEnvoye::StaticClass());
}

TEST(NetTableTrv_SMSEnvoye, Avant20AnciensGenres) {
  TSMSEnvoyeEssai essai(PMK_VIRAMEL, 15);
  auto* net = dynamic_cast<TNetSMSEnvoyeVLMAvant20_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  TypeNetSMSEnvoyeCP stocke{};
  stocke._GenreDestinataire = 4;
  stocke.IdentDestinataire = essai.identPersonnel;
  stocke._GenreCible = 9;
  stocke.IdentCible = 5;
  stocke.IdentSMSType = essai.identModele;
  stocke.ProduitEnvoyeur = PMK_VIRAMEL;
  TypeSMSEnvoyeCP sms{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sms, erreur, 0);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Personnel);
  EXPECT_EQ(sms.NumeroDestinataire, essai.numeroPersonnel);
  EXPECT_EQ(sms._GenreCible, GIM_Professeur);
  EXPECT_EQ(sms.NumeroCible, 0u);
  EXPECT_EQ(sms.NumeroSMSType, essai.numeroModele);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Genre destinataire inexistant"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("inexistant !"), std::string::npos) << messages;
}

TEST(NetTableTrv_SMSEnvoye, NotesAvant12) {
  TSMSEnvoyeEssai essai(PMK_VIRAMEL, 11);
  auto* net = dynamic_cast<TNetSMSEnvoyeVLMAvant12_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  auto lire = [&](uint8_t AGenre, uint32_t AIdent, TypeSMSEnvoyeCP& ASms) {
    char genre[3];
    std::snprintf(genre, sizeof genre, "%02X", AGenre);
    const std::string hexa = "03000000" "0200" + ChaineCourteEssai::Utf16("J7", 13) + "000000000000E03F" + genre +
                             Hexa32(AIdent) + Hexa32(essai.identModele) + "0100" + ChaineCourteEssai::Utf16("x", 159) +
                             "0600" + ChaineCourteEssai::Utf16("Parent", 40) + "0200" +
                             ChaineCourteEssai::Utf16("06", 18) + "07000000" + "0000" +
                             ChaineCourteEssai::Utf16("", 100) + "000000000000E83F";
    EXPECT_EQ(hexa.size(), 2u * 725);
    const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSMSEnvoyeVLMAvant12_0_0>(
        &TypeInfo_TypeNetSMSEnvoyeVLMAvant12_0_0, hexa, false);
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, ASms, erreur, 0);
    return erreur;
  };
  // About a pupil: to a guardian (not recorded), about the pupil.
  TypeSMSEnvoyeCP sms{};
  EXPECT_EQ(lire(0, essai.identEleve, sms), nullptr);
  EXPECT_EQ(sms.JVSMID, u"J7");
  EXPECT_EQ(sms._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(sms.NumeroDestinataire, 0u);
  EXPECT_EQ(sms.NomDestinataire, u"Parent");
  EXPECT_EQ(sms.TelDestinataire, u"06");
  EXPECT_EQ(sms._GenreCible, GIM_Eleve);
  EXPECT_EQ(sms.NumeroCible, essai.numeroEleve);
  EXPECT_EQ(sms.NomCible, essai.contexte.BaseXi->RequetesVisuEleve()->GetNom(essai.numeroEleve, MNP_Nom_Prenom));
  EXPECT_EQ(sms.NumeroSMSType, essai.numeroModele);
  EXPECT_EQ(sms.LibelleSMSType, u"Retard");
  EXPECT_EQ(sms.ProduitEnvoyeur, PMK_VIRAMEL);
  EXPECT_EQ(sms.CodeStatut, 7);
  EXPECT_EQ(sms.Cout, 0.75);
  EXPECT_TRUE(sms.EstExtrait);
  // To a guardian nobody holds: the stored name becomes the target's.
  const IPtr<IResultat> erreur = lire(2, 4242, sms);
  EXPECT_NE(Messages(erreur).find("IDENT = 4242"), std::string::npos);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(sms._GenreCible, GIM_Responsable);
  EXPECT_EQ(sms.NumeroCible, 0u);
  EXPECT_EQ(sms.NomCible, u"Parent");
  // A kind beyond the enumeration.
  EXPECT_NE(Messages(lire(9, 1, sms)).find("Genre destinataire inexistant"), std::string::npos);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Professeur);
}

TEST(NetTableTrv_SMSEnvoye, NotesAvant11Aligne) {
  TSMSEnvoyeEssai essai(PMK_VIRAMEL, 10);
  auto* net = dynamic_cast<TNetSMSEnvoyeVLMAvant11_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  std::vector<uint8_t> octets(392, 0);
  octets[0] = 4;
  const std::string jvsmid = "ABC";
  octets[4] = 3;
  std::copy(jvsmid.begin(), jvsmid.end(), octets.begin() + 5);
  octets[32] = 3;  // a staff member
  for (int i = 0; i < 4; ++i) octets[36 + i] = static_cast<uint8_t>(essai.identPersonnel >> (8 * i));
  octets[44] = 2;
  octets[45] = 'O';
  octets[46] = 'K';
  octets[276] = 1;
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSMSEnvoyeVLMAvant11_0_0>(
      &TypeInfo_TypeNetSMSEnvoyeVLMAvant11_0_0, Hexa(octets), false);
  TypeSMSEnvoyeCP sms{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sms, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  EXPECT_EQ(sms.JVSMID, u"ABC");
  EXPECT_EQ(sms.Texte, u"OK");
  EXPECT_EQ(sms._GenreDestinataire, GIM_Personnel);
  EXPECT_EQ(sms.NumeroDestinataire, essai.numeroPersonnel);
  EXPECT_EQ(sms.NumeroCible, essai.numeroPersonnel);
  EXPECT_EQ(sms.CodeStatut, 1);
}

TEST(NetTableTrv_SMSEnvoye, EmploiDuTempsAvant16) {
  TSMSEnvoyeEssai essai(PMK_QEL, 15);
  auto* net = dynamic_cast<TNetSMSEnvoyeQELAvant16_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  auto lire = [&](uint8_t AGenre, uint32_t AIdent, TypeSMSEnvoyeCP& ASms) {
    char genre[3];
    std::snprintf(genre, sizeof genre, "%02X", AGenre);
    const std::string hexa = "08000000" "0100" + ChaineCourteEssai::Utf16("Q", 14) + "000000000000E03F" + genre +
                             Hexa32(AIdent) + "00000000" "0200" + ChaineCourteEssai::Utf16("07", 18) + "00000000" +
                             "0000" + ChaineCourteEssai::Utf16("", 100) + "0000000000000000" + "0100" +
                             ChaineCourteEssai::Utf16("t", 159);
    EXPECT_EQ(hexa.size(), 2u * 631);
    const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSMSEnvoyeQELAvant16_0_0>(
        &TypeInfo_TypeNetSMSEnvoyeQELAvant16_0_0, hexa, false);
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, ASms, erreur, 0);
    return erreur;
  };
  TypeSMSEnvoyeCP sms{};
  EXPECT_EQ(lire(GIM_Eleve, essai.identEleve, sms), nullptr);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Eleve);
  EXPECT_EQ(sms.NumeroDestinataire, essai.numeroEleve);
  EXPECT_FALSE(sms.NomDestinataire.empty());
  EXPECT_EQ(sms._GenreCible, GIM_Eleve);
  EXPECT_EQ(sms.NumeroCible, essai.numeroEleve);
  EXPECT_EQ(sms.NomCible, sms.NomDestinataire);
  EXPECT_EQ(sms.TelDestinataire, u"07");
  EXPECT_EQ(sms.Texte, u"t");
  EXPECT_EQ(sms.ProduitEnvoyeur, PMK_QEL);
  // Staff: not a recipient this format knew.
  EXPECT_NE(Messages(lire(GIM_Personnel, essai.identPersonnel, sms)).find("Genre destinataire inexistant"),
            std::string::npos);
  EXPECT_EQ(sms.NumeroDestinataire, 0u);
  EXPECT_EQ(sms.NumeroCible, 0u);
  // A damaged kind is reported and the row still read.
  const IPtr<IResultat> erreur = lire(9, 1, sms);
  EXPECT_NE(Messages(erreur).find("Valeur 9 inconnue pour le champ GenreDestinataire"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Professeur);
  EXPECT_EQ(sms.NumeroDestinataire, 0u);
  EXPECT_EQ(sms.Texte, u"t");
}

}  // namespace NetTableTrv_SMSEnvoyeTest

#include "storage/communication/NetTableTrv_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_Personnel.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/UtilitaireTrv_Message.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"

namespace NetTableTrv_LettreEnvoyeeTest {

using namespace NetTableEssai;

namespace {

class TServiceFichierLettreEnvoyeeEssai : public TServiceFichierExterneNeutreEssai {
 public:
  explicit TServiceFichierLettreEnvoyeeEssai(TBaseXiTrv* ABase)
      : TServiceFichierExterneNeutreEssai(true), FBase(ABase) {}
  void CreerEnregistrement(const Chaine& ANom, uint32_t AGenre, int64_t, const Chaine&, uint32_t& ANumero) override {
    // Each registration its own row (the register's key is the path).
    TypeFichierExterne fichier{};
    fichier.Genre = AGenre;
    fichier.CheminRelatif = ANom + u"." + Chaine(1, static_cast<char16_t>(u'a' + FNombre++));
    ANumero = CreerLigne(*FBase->XiFichierExterne(), fichier);
    FGenre = AGenre;
  }
  void SupprimerFichiersObsoletes() override {}
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  uint32_t FGenre = 0;
  int FNombre = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierLettreEnvoyeeEssai, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

TClass LettreEnvoyeeEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurLettreEnvoyee::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"LETTREENVOYEE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A base of that product and version with its sent-letters mapping, the
// external-file service, a pupil "DURAND Léa" and a staff member.
struct TLettreEnvoyeeEssai {
  TLettreEnvoyeeEssai(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurLettreEnvoyee::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
    net = contexte.Base->GetNetXiParNom(u"LETTREENVOYEE");
    service = new TServiceFichierLettreEnvoyeeEssai(contexte.BaseXi.get());
    IInterface& proxy = static_cast<IServiceFichierExterne&>(*service);
    liste.RecenserProxy(IServiceFichierExterne::IID, &proxy);
    contexte.BaseXi->SetServices(&liste);
    TypeEleve eleve{};
    eleve.Nom = u"DURAND";
    eleve.Prenom = u"Léa";
    numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
    identEleve = eleve.Ident;
    TypePersonnel personnel{};
    personnel.Nom = u"MARTIN";
    numeroPersonnel = CreerLigne(*contexte.BaseXi->XiPersonnel(), personnel);
    identPersonnel = personnel.Ident;
  }
  ~TLettreEnvoyeeEssai() { contexte.BaseXi->SetServices(nullptr); }
  TContexteStockageEssai contexte;
  TListeProxiesServicesInvocables liste;
  TServiceFichierLettreEnvoyeeEssai* service = nullptr;
  TNetXi* net = nullptr;
  uint32_t numeroEleve = 0;
  uint32_t identEleve = 0;
  uint32_t numeroPersonnel = 0;
  uint32_t identPersonnel = 0;
};

}  // namespace

TEST(NetTableTrv_LettreEnvoyee, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFichierExterne fichier{};
  fichier.Genre = 3;
  const uint32_t numeroFichier = CreerLigne(*base->XiFichierExterne(), fichier);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetLettreEnvoyee>(base.get(), base->XiLettreEnvoyee(), u"LETTREENVOYEE");
  TypeLettreEnvoyeeCP lettre{};
  lettre.Ident = 2;
  lettre._GenreDestinataire = GIM_RespEntreprise + 1;
  lettre.NomDestinataire = u"A";
  lettre.NumeroDestinataire = 0;
  lettre._GenreCible = GIM_Eleve;
  lettre.NomCible = u"B";
  lettre.NomClasseCible = u"3A";
  lettre.NumeroCible = numeroEleve;
  lettre._Categorie = CM_Retard;
  lettre.DateEnvoi = 0.5;
  lettre.NumeroFichierExterne = numeroFichier;
  lettre.LibelleLettreType = u"L";
  lettre.ProduitEnvoyeur = PMK_VIRAMEL;
  lettre.Media = TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel};
  const std::string hexa = "02000000" "07000000" "01000000" "41" "00000000" "02000000" "01000000" "42" "02000000"
                           "3341" + Hexa32(eleve.Ident) + "02000000" "000000000000E03F" + Hexa32(fichier.Ident) +
                           "01000000" "4C" "00000000" "03" "00000000" "03";
  EXPECT_EQ(Ecrire(*net, lettre), hexa);
  const auto lu = Lire<TypeLettreEnvoyeeCP>(*net, hexa);
  EXPECT_EQ(lu.NumeroCible, numeroEleve);
  EXPECT_EQ(lu.NumeroDestinataire, 0u);
  EXPECT_EQ(lu.NomClasseCible, u"3A");
  EXPECT_EQ(lu.ProduitEnvoyeur, PMK_VIRAMEL);
  EXPECT_TRUE(lu.Media.Contient(MLE_Courriel));
  // A kind beyond the tables of individuals is left untranslated, without
  // error; an unknown pupil is reported.
  TypeNetLettreEnvoyeeCP stocke{};
  stocke._GenreDestinataire = 9;
  stocke.IdentDestinataire = 55;
  stocke._GenreCible = GIM_Eleve;
  stocke.IdentCible = 66;
  stocke.IdentFichierExterne = fichier.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(messages.find("IDENT = 55"), std::string::npos) << messages;
  EXPECT_NE(messages.find("IDENT = 66"), std::string::npos) << messages;
}

TEST(NetTableTrv_LettreEnvoyee, ChoixDuFormat) {
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_TARVIK, 20), TNetLettreEnvoyee::StaticClass());
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_QEL, 15), TNetLettreEnvoyeeQELAvant16_0_0::StaticClass());
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_QEL, 19), TNetLettreEnvoyeeQELAvant20_0_0::StaticClass());
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_VIRAMEL, 10), TNetLettreEnvoyeeVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_VIRAMEL, 11), TNetLettreEnvoyeeVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_VIRAMEL, 19), TNetLettreEnvoyeeVLMAvant20_0_0::StaticClass());
  EXPECT_EQ(LettreEnvoyeeEssaiClasse(PMK_VIRAMEL, 20), TNetLettreEnvoyee::StaticClass());
}

TEST(NetTableTrv_LettreEnvoyee, Avant20AnciensGenres) {
  // Timetable product: old kind 3 is a council president, found through the
  // converter of the old councils.
  {
    TLettreEnvoyeeEssai essai(PMK_QEL, 19);
    auto* net = dynamic_cast<TNetLettreEnvoyeeQELAvant20_0_0*>(essai.net);
    ASSERT_NE(net, nullptr);
    TypeFichierExterne fichier{};
    CreerLigne(*essai.contexte.BaseXi->XiFichierExterne(), fichier);
    TypeNetLettreEnvoyeeQELAvant20_0_0 stocke{};
    stocke.IdentFichierExterne = fichier.Ident;
    stocke._GenreDestinataire = 3;
    stocke.IdentDestinataire = 40;
    stocke._GenreCible = 2;
    stocke.IdentCible = essai.identEleve;
    stocke.ProduitEnvoyeur = 0x102;
    TypeLettreEnvoyeeCP lettre{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
    EXPECT_EQ(lettre.NumeroDestinataire, 0u);  // no converter: 0, no error
    EXPECT_EQ(erreur, nullptr) << Messages(erreur);
    ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"C_Cvt_PresidentConseilQELAvantTarvik"));
    ConvertisseursNetXiTrv::AjouterTranslation(net, u"C_Cvt_PresidentConseilQELAvantTarvik", 40, essai.numeroPersonnel);
    net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
    EXPECT_EQ(erreur, nullptr) << Messages(erreur);
    EXPECT_EQ(lettre._GenreDestinataire, GIM_Personnel);
    EXPECT_EQ(lettre.NumeroDestinataire, essai.numeroPersonnel);
    EXPECT_EQ(lettre.NumeroCible, essai.numeroEleve);
    EXPECT_EQ(lettre.ProduitEnvoyeur, PMK_QEL);
    EXPECT_TRUE(lettre.Media.Contient(MLE_Lettre));
  }
  // Grades product: old kind 3 does not exist, old kind 4 is the staff.
  {
    TLettreEnvoyeeEssai essai(PMK_VIRAMEL, 19);
    auto* net = dynamic_cast<TNetLettreEnvoyeeVLMAvant20_0_0*>(essai.net);
    ASSERT_NE(net, nullptr);
    TypeFichierExterne fichier{};
    CreerLigne(*essai.contexte.BaseXi->XiFichierExterne(), fichier);
    TypeNetLettreEnvoyeeVLMAvant20_0_0 stocke{};
    stocke.IdentFichierExterne = fichier.Ident;
    stocke._GenreDestinataire = 3;
    stocke.IdentDestinataire = 40;
    stocke._GenreCible = 4;
    stocke.IdentCible = essai.identPersonnel;
    TypeLettreEnvoyeeCP lettre{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
    EXPECT_EQ(lettre._GenreDestinataire, GIM_Personnel);
    EXPECT_EQ(lettre.NumeroDestinataire, 0u);
    EXPECT_NE(Messages(erreur).find("Genre destinataire inexistant !"), std::string::npos) << Messages(erreur);
    EXPECT_EQ(lettre._GenreCible, GIM_Personnel);
    EXPECT_EQ(lettre.NumeroCible, essai.numeroPersonnel);
  }
}

TEST(NetTableTrv_LettreEnvoyee, NotesAvant12) {
  TLettreEnvoyeeEssai essai(PMK_VIRAMEL, 11);
  auto* net = dynamic_cast<TNetLettreEnvoyeeVLMAvant12_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  // About a pupil, no template, "absence": sent to the pupil's family as
  // named by the comment.
  TypeNetLettreEnvoyeeVLMAvant12_0_0 stocke{};
  stocke.Ident = 5;
  stocke.GenreRessource = 0;
  stocke.IdentRessource = essai.identEleve;
  stocke.Date = 0.5;
  stocke.IdentLettreType = 999;
  stocke.Commentaire = u"M. DURAND";
  stocke.NomFichierArchive = u" L5.DOC ";
  stocke.CategorieCourrier = 1;
  TypeLettreEnvoyeeCP lettre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  EXPECT_EQ(essai.service->FGenre, 3u);
  EXPECT_NE(lettre.NumeroFichierExterne, 0u);
  EXPECT_EQ(lettre._GenreCible, GIM_Eleve);
  EXPECT_EQ(lettre.NumeroCible, essai.numeroEleve);
  EXPECT_EQ(lettre.NomCible, essai.contexte.BaseXi->RequetesVisuEleve()->GetNom(essai.numeroEleve, MNP_Nom_Prenom));
  EXPECT_FALSE(lettre.NomCible.empty());
  EXPECT_EQ(lettre._Categorie, CM_Absence);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Eleve);
  EXPECT_EQ(lettre.NumeroDestinataire, 0u);
  EXPECT_EQ(lettre.NomDestinataire, u"M. DURAND");
  EXPECT_EQ(lettre.NumeroLettreType, 0u);
  EXPECT_EQ(lettre.ProduitEnvoyeur, PMK_VIRAMEL);
  EXPECT_NE(Messages(erreur).find("IDENT = 999"), std::string::npos);
  // Its template still exists: category and recipient come from it.
  TypeFichierExterne document{};
  document.Genre = 2;
  document.CheminRelatif = u"M.COU";
  TypeLettreTypeCP modele{};
  modele.NumeroFichierExterne = CreerLigne(*essai.contexte.BaseXi->XiFichierExterne(), document);
  modele.Libelle = u"Modèle";
  modele._Categorie = CM_Retenue;
  modele._GenreDestinataire = GIM_Responsable;
  CreerLigne(*essai.contexte.BaseXi->XiLettreType(), modele);
  stocke.IdentLettreType = modele.Ident;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  EXPECT_EQ(lettre.LibelleLettreType, u"Modèle");
  EXPECT_EQ(lettre._Categorie, CM_Retenue);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Responsable);
  // About a staff member: sent to him, named through the staff queries.
  stocke.GenreRessource = 4;
  stocke.IdentRessource = essai.identPersonnel;
  stocke.IdentLettreType = 0;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  EXPECT_EQ(lettre._GenreCible, GIM_Personnel);
  EXPECT_EQ(lettre.NumeroDestinataire, essai.numeroPersonnel);
  EXPECT_EQ(lettre.NomDestinataire,
            essai.contexte.BaseXi->RequetesVisuPersonnel()->GetNom(essai.numeroPersonnel, MNP_Nom_Prenom));
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Personnel);
  // No external-file service: the letter is dropped silently.
  essai.contexte.BaseXi->SetServices(nullptr);
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  ASSERT_NE(erreur, nullptr);
  EXPECT_NE(Supports<IAbandonLectureArticle>(erreur.get()), nullptr);
}

TEST(NetTableTrv_LettreEnvoyee, EmploiDuTempsAvant16) {
  TLettreEnvoyeeEssai essai(PMK_QEL, 15);
  auto* net = dynamic_cast<TNetLettreEnvoyeeQELAvant16_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  // To a pupil (GDC_Eleve), category "absence" (7), file "A.DOC".
  std::string hexa = "07000000" "02" "07" + Hexa32(essai.identEleve) + "000000000000E03F" + std::string(2 * 102, '0') +
                     "0500" + ChaineCourteEssai::Utf16("A.DOC", 250) + "00000000";
  ASSERT_EQ(hexa.size(), 2u * 636);
  auto stocke = ChaineCourteEssai::LireStocke<TypeNetLettreEnvoyeeQELAvant16_0_0>(
      &TypeInfo_TypeNetLettreEnvoyeeQELAvant16_0_0, hexa, false);
  TypeLettreEnvoyeeCP lettre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Eleve);
  EXPECT_EQ(lettre.NumeroDestinataire, essai.numeroEleve);
  EXPECT_FALSE(lettre.NomDestinataire.empty());
  EXPECT_EQ(lettre._Categorie, CM_Absence);
  EXPECT_EQ(lettre._GenreCible, GIM_Eleve);
  EXPECT_EQ(lettre.NumeroCible, essai.numeroEleve);
  EXPECT_EQ(lettre.NomCible, lettre.NomDestinataire);
  EXPECT_EQ(lettre.ProduitEnvoyeur, PMK_QEL);
  EXPECT_EQ(lettre.DateEnvoi, 0.5);
}

TEST(NetTableTrv_LettreEnvoyee, VisuMessage) {
  auto base = NouvelleBaseXiTrvEssai();
  EXPECT_EQ(UtilitaireTrv_Message::CreerVisuMessage(base.get(), 7), nullptr);
  EXPECT_EQ(UtilitaireTrv_Message::CreerVisuMessage(base.get(), -1), nullptr);
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  eleve.Prenom = u"Léa";
  const uint32_t numero = CreerLigne(*base->XiEleve(), eleve);
  const auto visu = UtilitaireTrv_Message::CreerVisuMessage(base.get(), GIM_Eleve);
  ASSERT_NE(visu, nullptr);
  TRequetesVisuEleve* requetes = base->RequetesVisuEleve();
  EXPECT_EQ(visu->NomIndividuNumero(numero), requetes->GetNom(numero, MNP_Nom));
  EXPECT_EQ(visu->NomIndividuNumero(numero, true, false), requetes->GetNom(numero, MNP_Nom_Prenom));
  EXPECT_EQ(visu->NomIndividuNumero(numero, false, true), requetes->GetNom(numero, MNP_Civ_Nom));
  EXPECT_EQ(visu->NomIndividuNumero(numero, true, true), requetes->GetNom(numero, MNP_Civ_Nom_Prenom));
  EXPECT_EQ(visu->NomEtPrenomIndividuNumero(numero, MNP_Prenom), requetes->GetNom(numero, MNP_Prenom));
  EXPECT_EQ(visu->VilleIndividuNumero(numero), requetes->GetVille(numero));
  EXPECT_NE(visu->NomIndividuNumero(numero), u"");
}

}  // namespace NetTableTrv_LettreEnvoyeeTest

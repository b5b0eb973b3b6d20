#include "storage/school-life/NetTableTrv_ObjetDossier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ObjetDossier.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ObjetDossierTest {

using namespace NetTableEssai;

namespace {

// Makes and changes the objects directly in the table and notes each call.
class TServiceObjetDossierEssai : public TObjetInterfacable, public IServiceObjetDossier {
 public:
  explicit TServiceObjetDossierEssai(TXiObjetDossier* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(AObjetDossier.Libelle) + ";";
    if (AObjetDossier.Libelle == FRefus) throw Exception(u"refus");
    TypeObjetDossier objet = AObjetDossier;
    ANumeroCree = CreerLigne(*FTable, objet);
  }
  void Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) override {
    FAppels += "M " + std::to_string(ANumeroObjetDossier) + " " + VersUtf8(AObjetDossier.Libelle) + ";";
    TypeObjetDossier actuel;
    FTable->LireArticle(ANumeroObjetDossier, actuel);
    AObjetDossier.Ident = actuel.Ident;
    FTable->Modifier(ANumeroObjetDossier, &AObjetDossier);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceObjetDossierEssai, IServiceObjetDossier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiObjetDossier* FTable;
};

TClass ObjetDossierEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurObjetDossier::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"OBJETDOSSIER");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A test base whose objects' service is the test one.
struct TObjetDossierEssai {
  TObjetDossierEssai() : base(NouvelleBaseXiTrvEssai()) {
    base->SetServices(&services);
    table = base->XiObjetDossier();
    service = new TServiceObjetDossierEssai(table);
    IServiceObjetDossier& interfaceService = *service;
    services.RecenserProxy(IServiceObjetDossier::IID, &interfaceService);
  }
  ~TObjetDossierEssai() { base->SetServices(nullptr); }
  TypeObjetDossier Lu(uint32_t ANumero) const {
    TypeObjetDossier objet;
    table->LireArticle(ANumero, objet);
    return objet;
  }
  std::unique_ptr<TBaseXiTrvEssai> base;
  TListeProxiesServicesInvocables services;
  TXiObjetDossier* table = nullptr;
  TServiceObjetDossierEssai* service = nullptr;
};

}  // namespace

TEST(NetTableTrv_ObjetDossier, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetObjetDossier>(base.get(), base->XiObjetDossier(), u"OBJETDOSSIER");
  TypeObjetDossier objet{};
  objet.Ident = 3;
  objet.OrigineCreation = OCOD_Expl_Comportement_Insulte;
  objet.GenreCategorieDossier = CD_Comportement;
  objet.Libelle = u"Insulte";
  objet.DossierObligatoire = true;
  objet.Couleur = 0xFF0000;
  const std::string hexa = "03000000" "10000000" "00000000" "07000000" "496E73756C7465" "01" "0000FF00";
  EXPECT_EQ(Ecrire(*net, objet), hexa);
  const auto lu = Lire<TypeObjetDossier>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCOD_Expl_Comportement_Insulte);
  EXPECT_EQ(lu.GenreCategorieDossier, CD_Comportement);
  EXPECT_EQ(lu.Libelle, u"Insulte");
  EXPECT_TRUE(lu.DossierObligatoire);
  EXPECT_EQ(lu.Couleur, 0xFF0000);
  // Only the low byte counts; an unknown value is reported.
  TypeNetObjetDossier stocke{};
  stocke.OrigineCreation = 0x0101;
  stocke.GenreCategorieDossier = 6;
  TypeObjetDossier article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(article.GenreCategorieDossier, CD_Comportement);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 6 inconnue pour le champ GenreCategorieDossier"), std::string::npos) << messages;
}

TEST(NetTableTrv_ObjetDossier, OrigineDesAnciensObjets) {
  struct Cas {
    TypeGenreCategorieDossier categorie;
    const char16_t* libelle;
    TypeOrigineCreationObjetDossier origine;
  };
  const Cas cas[] = {{CD_Stage, u"Courrier envoyé", OCOD_Pre_Stage_EnvoieCourrier},
                     {CD_Stage, u"envoi COURRIER", OCOD_Pre_Stage_EnvoieCourrier},
                     {CD_Comportement, u"Insulte ", OCOD_Expl_Comportement_Insulte},
                     {CD_Social, u"Insulte", OCOD_Utilisateur},
                     {CD_Sante, u"Longue maladie", OCOD_Expl_Sante_Maladie},
                     {CD_Social, u"décès d'un parent", OCOD_Expl_Social_DecesPArent},
                     {CD_Divers, u"Autres", OCOD_Utilisateur}};
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetObjetDossierVLMAvant12_0_0>(base.get(), base->XiObjetDossier(), u"OBJETDOSSIER");
  for (const Cas& c : cas) {
    TypeNetObjetDossierVLMAvant12_0_0 stocke{};
    stocke.Ident = 2;
    stocke.GenreCategorieDossier = c.categorie;
    stocke.Libelle = c.libelle;
    stocke.Couleur = 0x123456;
    TypeObjetDossier objet{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, objet, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(objet.OrigineCreation, c.origine) << VersUtf8(c.libelle);
    EXPECT_EQ(objet.Libelle, c.libelle);
    EXPECT_EQ(objet.GenreCategorieDossier, c.categorie);
    EXPECT_EQ(objet.Couleur, 0x123456);
  }
}

TEST(NetTableTrv_ObjetDossier, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetObjetDossierVLMAvant11_0_0>(base.get(), base->XiObjetDossier(), u"OBJETDOSSIER");
  // Category 1 (health), "Accident", compulsory file, padding, blue.
  const std::string hexa =
      "08000000" "01" "08" "4163636964656E74" + std::string(2 * 32, '0') + "01" "EE" "FF000000";
  ASSERT_EQ(hexa.size(), 2u * 52);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetObjetDossierVLMAvant11_0_0>(
      &TypeInfo_TypeNetObjetDossierVLMAvant11_0_0, hexa, false);
  TypeObjetDossier objet{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, objet, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(objet.Ident, 8u);
  EXPECT_EQ(objet.GenreCategorieDossier, CD_Sante);
  EXPECT_EQ(objet.Libelle, u"Accident");
  EXPECT_EQ(objet.OrigineCreation, OCOD_Expl_Sante_Accident);
  EXPECT_TRUE(objet.DossierObligatoire);
  EXPECT_EQ(objet.Couleur, 0xFF);
}

TEST(NetTableTrv_ObjetDossier, ObjetsParDefautDUneTableVide) {
  TObjetDossierEssai essai;
  TGestionnaireArticlesInitiauxObjetDossier gestionnaire(essai.base.get(), false);
  essai.service->FRefus = u"Envoi fax";
  gestionnaire.InitialiserArticlesPredefinis(false);
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(essai.service->FAppels,
            "C Envoi courrier;C Accident d'un parent;C Décès dans la fratrie;C Décès d'un parent;C Déménagement;"
            "C Divorce/Séparation;C Maladie d'un parent;C Accident;C Longue maladie;C Hospitalisation;"
            "C Violence physique;C Insulte;C Dégradation;C Incivisme;C Dissipation;C Envoi fax;"
            "C Visite entreprise;C Appel téléphonique;C Autres;");
  EXPECT_EQ(essai.table->NbArticles(), 18u);
  const uint32_t courrier = essai.table->NumeroObjetEnvoiCourrier();
  ASSERT_NE(courrier, 0u);
  const auto lu = essai.Lu(courrier);
  EXPECT_EQ(lu.OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(lu.GenreCategorieDossier, CD_Stage);
  EXPECT_EQ(lu.Couleur, 0x808000);
  const auto violence = essai.Lu(NumeroDeCle(essai.table->FIndexOrigineCreation,
                                             {OCOD_Expl_Comportement_ViolencePhysique}));
  EXPECT_TRUE(violence.DossierObligatoire);
  EXPECT_EQ(violence.Couleur, 0x0000FF);
  // A table that held rows gets nothing more.
  essai.service->FAppels.clear();
  gestionnaire.InitialiserArticlesParDefaut(3);
  EXPECT_EQ(essai.service->FAppels, "");
}

TEST(NetTableTrv_ObjetDossier, EnvoiCourrierDesAnciennesBases) {
  TObjetDossierEssai essai;
  TypeObjetDossier renomme{};
  renomme.OrigineCreation = OCOD_Pre_Stage_EnvoieCourrier;
  renomme.GenreCategorieDossier = CD_Divers;
  renomme.Libelle = u"Lettres";
  const uint32_t numero = CreerLigne(*essai.table, renomme);
  // A base of 12 or later keeps the users' label.
  TGestionnaireArticlesInitiauxObjetDossier recent(essai.base.get(), false);
  recent.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(essai.service->FAppels, "");
  EXPECT_EQ(essai.table->NumeroObjetEnvoiCourrier(), numero);
  // A read-only run on an older base only records the number.
  TGestionnaireArticlesInitiauxObjetDossier ancien(essai.base.get(), false);
  ancien.FBaseAncienne = true;
  essai.table->SetNumeroObjetEnvoiCourrier(0);
  ancien.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(essai.service->FAppels, "");
  EXPECT_EQ(essai.table->NumeroObjetEnvoiCourrier(), numero);
  ancien.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(essai.service->FAppels, "M " + std::to_string(numero) + " Envoi courrier;");
  EXPECT_EQ(essai.Lu(numero).Libelle, u"Envoi courrier");
  EXPECT_EQ(essai.Lu(numero).GenreCategorieDossier, CD_Stage);
  // A row of that category and label, not built in: given back label and
  // category, and recorded; its origin stays as it was.
  TObjetDossierEssai autre;
  TypeObjetDossier utilisateur{};
  utilisateur.GenreCategorieDossier = CD_Stage;
  utilisateur.Libelle = u"Envoi courrier";
  const uint32_t numeroUtilisateur = CreerLigne(*autre.table, utilisateur);
  TGestionnaireArticlesInitiauxObjetDossier gestionnaire(autre.base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(autre.service->FAppels, "M " + std::to_string(numeroUtilisateur) + " Envoi courrier;");
  EXPECT_EQ(autre.table->NumeroObjetEnvoiCourrier(), numeroUtilisateur);
}

TEST(NetTableTrv_ObjetDossier, ChoixDuFormat) {
  EXPECT_EQ(ObjetDossierEssaiClasse(PMK_VIRAMEL, 10), TNetObjetDossierVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ObjetDossierEssaiClasse(PMK_VIRAMEL, 11), TNetObjetDossierVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(ObjetDossierEssaiClasse(PMK_VIRAMEL, 12), TNetObjetDossier::StaticClass());
  EXPECT_EQ(ObjetDossierEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(ObjetDossierEssaiClasse(PMK_QEL, 16), TNetObjetDossier::StaticClass());
  EXPECT_EQ(ObjetDossierEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_ObjetDossierTest

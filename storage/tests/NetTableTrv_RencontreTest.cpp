#include "storage/meetings/NetTableTrv_Rencontre.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace NetTableTrv_RencontreTest {

using namespace NetTableEssai;

namespace {

// Creates the links directly in the table; refuses the meeting RefusNumero.
class TServiceRelationRencontreMatiereEssai : public TObjetInterfacable, public IServiceRelationRencontreMatiere {
 public:
  IServiceRelationRencontreMatiere* CommeInterface() { return this; }
  explicit TServiceRelationRencontreMatiereEssai(TXiRelationRencontreMatiere* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeRelationRencontreMatiere& ARelation, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (ARelation.NumeroRencontre == FRefusNumero) throw Exception(u"refus");
    ANumeroCree = CreerLigne(*FTable, ARelation);
  }
  int FAppels = 0;
  uint32_t FRefusNumero = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationRencontreMatiereEssai, IServiceRelationRencontreMatiere>(this, AIID,
                                                                                                      AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiRelationRencontreMatiere* FTable;
};

struct TRencontreEssaiLignes {
  uint32_t IdentSession, IdentEleve, IdentClasse, IdentProfesseur, IdentMatiere;
  uint32_t NumeroSession, NumeroEleve, NumeroClasse, NumeroProfesseur, NumeroMatiere;
};

TRencontreEssaiLignes RencontreEssaiLignes(TBaseXiTrv* ABase) {
  TRencontreEssaiLignes l{};
  TypeSessionRencontre session{};
  session.Libelle = u"S";
  l.NumeroSession = CreerLigne(*ABase->XiSessionRencontre(), session);
  l.IdentSession = session.Ident;
  TypeEleve eleve{};
  l.NumeroEleve = CreerLigne(*ABase->XiEleve(), eleve);
  l.IdentEleve = eleve.Ident;
  TypeClasse classe{};
  classe.Nom = u"6A";
  l.NumeroClasse = CreerLigne(*ABase->XiClasse(), classe);
  l.IdentClasse = classe.Ident;
  TypeProfesseur professeur{};
  l.NumeroProfesseur = CreerLigne(*ABase->XiProfesseur(), professeur);
  l.IdentProfesseur = professeur.Ident;
  TypeMatiere matiere{};
  matiere.Code = u"MATHS";
  matiere.Libelle = u"Maths";
  l.NumeroMatiere = CreerLigne(*ABase->XiMatiere(), matiere);
  l.IdentMatiere = matiere.Ident;
  return l;
}

TClass RencontreEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRencontre::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RENCONTRE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Rencontre, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const TRencontreEssaiLignes l = RencontreEssaiLignes(base.get());
  auto net = Mapping<TNetRencontre>(base.get(), base->XiRencontre(), u"RENCONTRE");
  TypeRencontre rencontre{};
  rencontre.Ident = 12;
  rencontre.NumeroSessionRencontre = l.NumeroSession;
  rencontre.NumeroEleve = l.NumeroEleve;
  rencontre.NumeroClasse = l.NumeroClasse;
  rencontre.NumeroProfesseur = l.NumeroProfesseur;
  rencontre.RaisonEchec = 3;
  rencontre.Place = 1050;
  rencontre.Duree = 10;
  rencontre.MeilleurePlace = 1060;
  rencontre.NonUrgence = -2;
  rencontre.Etat = TypeEtatCours::Pose;
  rencontre.VoeuEleve = TypeVoeuRencontre::Souhaite;
  rencontre.VoeuProfesseur = TypeVoeuRencontre::PasRencontre;
  rencontre.EstExtraite = true;
  rencontre.EstIndispensable = true;
  rencontre.CreationManuelle = false;
  const std::string debut = "0C000000" + Hexa32(l.IdentSession) + Hexa32(l.IdentEleve) + Hexa32(l.IdentClasse) +
                            Hexa32(l.IdentProfesseur);
  const std::string fin = "1A040000" "0A000000" "02" "24040000" "FEFFFFFF" "01" "03" "01" "00";
  EXPECT_EQ(Ecrire(*net, rencontre), debut + "00000000" + fin);
  // A stored room reads the same as none.
  const auto lu = Lire<TypeRencontre>(*net, debut + "63000000" + fin);
  EXPECT_EQ(lu.NumeroSessionRencontre, l.NumeroSession);
  EXPECT_EQ(lu.NumeroEleve, l.NumeroEleve);
  EXPECT_EQ(lu.NumeroClasse, l.NumeroClasse);
  EXPECT_EQ(lu.NumeroProfesseur, l.NumeroProfesseur);
  EXPECT_EQ(lu.RaisonEchec, 0u);
  EXPECT_FALSE(lu.EstExtraite);
  EXPECT_EQ(lu.Place, 1050u);
  EXPECT_EQ(lu.NonUrgence, -2);
  EXPECT_EQ(lu.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(lu.VoeuEleve, TypeVoeuRencontre::Souhaite);
  EXPECT_EQ(lu.VoeuProfesseur, TypeVoeuRencontre::PasRencontre);
  EXPECT_TRUE(lu.EstIndispensable);
  EXPECT_EQ(Ecrire(*net, lu), debut + "00000000" + fin);
}

TEST(NetTableTrv_Rencontre, ReferencesObligatoiresEtEnumerations) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRencontre>(base.get(), base->XiRencontre(), u"RENCONTRE");
  TypeNetRencontre stocke{};
  stocke.Ident = 1;
  stocke.Etat = 4;
  stocke.VoeuEleve = 9;
  TypeRencontre rencontre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, rencontre, erreur, 0);
  ASSERT_TRUE(erreur);
  const std::string messages = Messages(erreur);
  for (const char* table : {"TXiSessionRencontre", "TXiEleve", "TXiClasse", "TXiProfesseur", "Etat", "VoeuEleve"})
    EXPECT_NE(messages.find(table), std::string::npos) << table << ": " << messages;
  EXPECT_EQ(rencontre.Etat, TypeEtatCours::EnEchec);
  EXPECT_EQ(rencontre.VoeuEleve, TypeVoeuRencontre::Facultatif);
}

TEST(NetTableTrv_Rencontre, MatieresAnciennesApresLecture) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRencontre::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_QEL, {19, 0, 0, 0});
  auto* net = dynamic_cast<TNetRencontreQELAvantTarvik*>(contexte.Base->GetNetXiParNom(u"RENCONTRE"));
  ASSERT_NE(net, nullptr);
  auto* convertisseur = dynamic_cast<TConvertisseurRencontreMatiereQELAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(net, u"RencontreMatiereAvantTarvik"));
  ASSERT_NE(convertisseur, nullptr);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TRencontreEssaiLignes l = RencontreEssaiLignes(base);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRelationRencontreMatiereEssai(base->XiRelationRencontreMatiere());
  services.RecenserProxy(IServiceRelationRencontreMatiere::IID, service->CommeInterface());

  // Meetings 101 (user's subject), 102 (calculated subject), 103 (unknown
  // subject), 104 (refused by the service), 105 (noted, then not loaded).
  struct Cas {
    uint32_t Ident;
    uint32_t IdentMatiere;
    bool Utilisateur;
  };
  const Cas cas[] = {{101, l.IdentMatiere, true},
                     {102, l.IdentMatiere, false},
                     {103, 987654, true},
                     {104, l.IdentMatiere, true},
                     {105, l.IdentMatiere, true}};
  uint32_t numeroRefuse = 0;
  for (const Cas& c : cas) {
    TypeNetRencontreQELAvantTarvik stocke{};
    stocke.Ident = c.Ident;
    stocke.IdentSessionRencontre = l.IdentSession;
    stocke.IdentEleve = l.IdentEleve;
    stocke.IdentClasse = l.IdentClasse;
    stocke.IdentProfesseur = l.IdentProfesseur;
    stocke.IdentSalle = 5;
    stocke.IdentMatiere = c.IdentMatiere;
    stocke.MatiereModifieeParUtilisateur = c.Utilisateur;
    stocke.Etat = 3;
    TypeRencontre rencontre{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, rencontre, erreur, 0);
    // An unknown subject is no error.
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(rencontre.Etat, TypeEtatCours::APoser);
    if (c.Ident == 105) continue;
    // Rows keep their stored ident, as when a base file is read.
    const uint32_t numero = base->XiRencontre()->CreerArticle(rencontre);
    if (c.Ident == 104) numeroRefuse = numero;
  }
  EXPECT_EQ(convertisseur->Relations().size(), 4u);
  service->FRefusNumero = numeroRefuse;
  ConvertisseursNetXiTrv::Dictionnaire(net)->TraiterPostLecture();
  EXPECT_EQ(service->FAppels, 3);
  TXiRelationRencontreMatiere* relations = base->XiRelationRencontreMatiere();
  ASSERT_EQ(relations->NbArticles(), 2u);
  const uint32_t r101 = base->XiRencontre()->GetNumeroDIdent(101);
  const uint32_t r102 = base->XiRencontre()->GetNumeroDIdent(102);
  int trouvees = 0;
  for (uint32_t n = 1; n <= relations->PlusGrandNumero(); ++n) {
    if (!relations->ArticleExiste(n)) continue;
    TypeRelationRencontreMatiere relation;
    relations->LireArticle(n, relation);
    EXPECT_EQ(relation.NumeroMatiere, l.NumeroMatiere);
    if (relation.NumeroRencontre == r101) {
      EXPECT_EQ(relation.NumeroMatiereUtilisateur, l.NumeroMatiere);
      ++trouvees;
    } else if (relation.NumeroRencontre == r102) {
      EXPECT_EQ(relation.NumeroMatiereUtilisateur, 0u);
      ++trouvees;
    }
  }
  EXPECT_EQ(trouvees, 2);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Rencontre, ChoixDuFormat) {
  EXPECT_EQ(RencontreEssaiClasse(PMK_QEL, {19, 0, 0, 0}), TNetRencontreQELAvantTarvik::StaticClass());
  EXPECT_EQ(RencontreEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetRencontre::StaticClass());
  EXPECT_EQ(RencontreEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), nullptr);
  EXPECT_EQ(RencontreEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetRencontre::StaticClass());
}

}  // namespace NetTableTrv_RencontreTest

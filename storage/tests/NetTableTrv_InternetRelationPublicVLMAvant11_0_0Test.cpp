#include "storage/communication/NetTableTrv_InternetRelationPublicVLMAvant11_0_0.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetRelationPublicVLMAvant11_0_0Test {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

struct TAppelPublicEssai {
  bool Evenement;
  TypeGenreInternetPublic Genre;
  uint32_t Public;
  uint32_t Cible;
};

// Records every call; refuses every call when FRefuser is set.
class TServicePublicsEssai : public TObjetInterfacable,
                             public IServiceInternetRelationActualitePublic,
                             public IServiceInternetRelationEvenementPublic {
 public:
  TServicePublicsEssai() : TObjetInterfacable(true) {}
  IServiceInternetRelationActualitePublic* CommeActualite() { return this; }
  IServiceInternetRelationEvenementPublic* CommeEvenement() { return this; }
  void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                               uint32_t ANumeroInternetActualite, uint32_t& ANumeroCree) override {
    FAppels.push_back({false, AGenrePublic, ANumeroPublic, ANumeroInternetActualite});
    if (FRefuser) throw Exception(u"Refus");
    ANumeroCree = static_cast<uint32_t>(FAppels.size());
  }
  void AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                               uint32_t ANumeroInternetEvenement, uint32_t& ANumeroCree) override {
    FAppels.push_back({true, AGenrePublic, ANumeroPublic, ANumeroInternetEvenement});
    if (FRefuser) throw Exception(u"Refus");
    ANumeroCree = static_cast<uint32_t>(FAppels.size());
  }
  std::vector<TAppelPublicEssai> FAppels;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePublicsEssai, IServiceInternetRelationActualitePublic,
                              IServiceInternetRelationEvenementPublic>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

void InternetRelationPublicDeclarer(TNetBase* ANetBase) {
  TInstanciateurInternetRelationClasseInfosDiversesVLMAvant11_0_0::Instancier(ANetBase);
  TInstanciateurInternetRelationGroupeInfosDiversesVLMAvant11_0_0::Instancier(ANetBase);
  TInstanciateurInternetRelationEvenementClasseVlmAvantTarvik::Instancier(ANetBase);
  TInstanciateurInternetRelationEvenementGroupeVlmAvantTarvik::Instancier(ANetBase);
  TInstanciateurInternetRelationEvenementProfesseurVlmAvantTarvik::Instancier(ANetBase);
}

// A grades base of version 10 with the services, one class, group,
// teacher, news item and event.
struct TContexteInternetRelationPublicEssai {
  TContexteInternetRelationPublicEssai() : Contexte(PMK_VIRAMEL, CreerVersion({10}), InternetRelationPublicDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    base->SetServices(&Services);
    Service = new TServicePublicsEssai();
    Services.RecenserProxy(IServiceInternetRelationActualitePublic::IID, Service->CommeActualite());
    Services.RecenserProxy(IServiceInternetRelationEvenementPublic::IID, Service->CommeEvenement());
    TypeClasse classe{};
    Classe = CreerLigne(*base->XiClasse(), classe);
    IdentClasse = classe.Ident;
    TypeGroupe groupe{};
    Groupe = CreerLigne(*base->XiGroupe(), groupe);
    IdentGroupe = groupe.Ident;
    TypeProfesseur professeur{};
    Professeur = CreerLigne(*base->XiProfesseur(), professeur);
    IdentProfesseur = professeur.Ident;
    TypeInternetInfosDiverses actualite{};
    Actualite = CreerLigne(*base->XiInternetInfosDiverses(), actualite);
    IdentActualite = actualite.Ident;
    TypeInternetEvenement evenement{};
    Evenement = CreerLigne(*base->XiInternetEvenement(), evenement);
    IdentEvenement = evenement.Ident;
  }
  ~TContexteInternetRelationPublicEssai() { Contexte.BaseXi->SetServices(nullptr); }
  // One 12-byte record read into the table NAME; the row's errors.
  std::string Lire(const Chaine& ANom, uint32_t A, uint32_t B) {
    IPtr<IResultat> erreur;
    Contexte.LireArticle(ANom, "01000000" + HexCardinal(A) + HexCardinal(B), erreur);
    return MessagesErreur(erreur);
  }

  TListeProxiesServicesInvocables Services;
  TContexteMatieresEssai Contexte;
  TServicePublicsEssai* Service = nullptr;
  uint32_t Classe = 0, Groupe = 0, Professeur = 0, Actualite = 0, Evenement = 0;
  uint32_t IdentClasse = 0, IdentGroupe = 0, IdentProfesseur = 0, IdentActualite = 0, IdentEvenement = 0;
};

}  // namespace

TEST(NetTableTrv_InternetRelationPublicVLMAvant11_0_0, ChoixDuFormat) {
  const Chaine noms[] = {u"INTERNETRELATIONCLASSEINFOSDIVERSES", u"INTERNETRELATIONGROUPEINFOSDIVERSES",
                         u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK",
                         u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK",
                         u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK"};
  TContexteMatieresEssai vlm(PMK_VIRAMEL, CreerVersion({10, 9}), InternetRelationPublicDeclarer);
  EXPECT_EQ(vlm.ClasseNetXi(noms[0]), "TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0");
  EXPECT_EQ(vlm.ClasseNetXi(noms[1]), "TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0");
  EXPECT_EQ(vlm.ClasseNetXi(noms[2]), "TNetInternetRelationEvenementClasseVLMAvant11_0_0");
  EXPECT_EQ(vlm.ClasseNetXi(noms[3]), "TNetInternetRelationEvenementGroupeVLMAvant11_0_0");
  EXPECT_EQ(vlm.ClasseNetXi(noms[4]), "TNetInternetRelationEvenementProfesseurVLMAvant11_0_0");
  // The news-item relations exist in any product below 11, the event ones
  // only in the grades product.
  TContexteMatieresEssai qel(PMK_QEL, CreerVersion({10}), InternetRelationPublicDeclarer);
  EXPECT_EQ(qel.ClasseNetXi(noms[0]), "TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0");
  EXPECT_EQ(qel.ClasseNetXi(noms[1]), "TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0");
  EXPECT_EQ(qel.ClasseNetXi(noms[2]), "nil");
  TContexteMatieresEssai onze(PMK_VIRAMEL, CreerVersion({11}), InternetRelationPublicDeclarer);
  for (const Chaine& nom : noms) EXPECT_EQ(onze.ClasseNetXi(nom), "nil");
}

TEST(NetTableTrv_InternetRelationPublicVLMAvant11_0_0, PublicsAjoutes) {
  TContexteInternetRelationPublicEssai c;
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONCLASSEINFOSDIVERSES", c.IdentActualite, c.IdentClasse), "");
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONGROUPEINFOSDIVERSES", c.IdentGroupe, c.IdentActualite), "");
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK", c.IdentEvenement, c.IdentClasse), "");
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK", c.IdentEvenement, c.IdentGroupe), "");
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK", c.IdentEvenement, c.IdentProfesseur), "");
  ASSERT_EQ(c.Service->FAppels.size(), 5u);
  const TAppelPublicEssai attendus[] = {{false, InternetPublic_Classe, c.Classe, c.Actualite},
                                        {false, InternetPublic_Groupe, c.Groupe, c.Actualite},
                                        {true, InternetPublic_Classe, c.Classe, c.Evenement},
                                        {true, InternetPublic_Groupe, c.Groupe, c.Evenement},
                                        {true, InternetPublic_Professeur, c.Professeur, c.Evenement}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(c.Service->FAppels[i].Evenement, attendus[i].Evenement) << i;
    EXPECT_EQ(c.Service->FAppels[i].Genre, attendus[i].Genre) << i;
    EXPECT_EQ(c.Service->FAppels[i].Public, attendus[i].Public) << i;
    EXPECT_EQ(c.Service->FAppels[i].Cible, attendus[i].Cible) << i;
  }
}

// A missing reference is reported: a news item then gets no call, an event
// still does. The service's refusal is swallowed for news items and the
// classes of events, and stops the reading for groups and teachers.
TEST(NetTableTrv_InternetRelationPublicVLMAvant11_0_0, ReferencesManquantesEtRefus) {
  TContexteInternetRelationPublicEssai c;
  const std::string classeAbsente = c.Lire(u"INTERNETRELATIONCLASSEINFOSDIVERSES", c.IdentActualite, 999);
  EXPECT_NE(classeAbsente.find("Article inexistant TXiClasse - IDENT = 999"), std::string::npos) << classeAbsente;
  EXPECT_TRUE(c.Service->FAppels.empty());
  const std::string evenementAbsent = c.Lire(u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK", 0, c.IdentClasse);
  EXPECT_NE(evenementAbsent.find("Article inexistant TXiInternetEvenement - IDENT = 0"), std::string::npos)
      << evenementAbsent;
  ASSERT_EQ(c.Service->FAppels.size(), 1u);
  EXPECT_EQ(c.Service->FAppels[0].Cible, 0u);

  c.Service->FRefuser = true;
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONGROUPEINFOSDIVERSES", c.IdentGroupe, c.IdentActualite), "");
  EXPECT_EQ(c.Lire(u"INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK", c.IdentEvenement, c.IdentClasse), "");
  EXPECT_THROW(c.Lire(u"INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK", c.IdentEvenement, c.IdentGroupe), Exception);
  EXPECT_THROW(c.Lire(u"INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK", c.IdentEvenement, c.IdentProfesseur),
               Exception);
  EXPECT_EQ(c.Service->FAppels.size(), 5u);
}

}  // namespace NetTableTrv_InternetRelationPublicVLMAvant11_0_0Test

#include <gtest/gtest.h>

#include "foundation/ObjetInterfacable.h"

#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Classe.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmService.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace VlmServiceMetaMatieresTest {

using OutilsCurseur::NumeroCourant;

// Two meta-subjects, French (red) and Latin; French and Latin taught in
// class C1 by A and B, a sub-subject service of French, a Latin group
// service of A without class and its class part for C1 attached to the
// French service, a French service of C2 by B and a French group service
// of B whose group has no class part. Pupil E is in C1 over the year.
struct TMetaMatieresEssai {
  TMetaMatieresEssai() : B(0) {
    TypeMetaMatiere meta{};
    meta.Libelle = u"FRANCAIS";
    meta.CouleurMeta = 0xFF;
    MetaFrancais = CreerLigne(*B->XiMetaMatiere(), meta);
    meta.Libelle = u"LATIN";
    meta.CouleurMeta = 0xFF00;
    MetaLatin = CreerLigne(*B->XiMetaMatiere(), meta);
    TypeMatiere matiere{};
    matiere.Libelle = u"Français";
    matiere.NumeroMetaMatiere = MetaFrancais;
    Francais = CreerLigne(*B->XiMatiere(), matiere);
    matiere.Libelle = u"Latin";
    matiere.NumeroMetaMatiere = MetaLatin;
    Latin = CreerLigne(*B->XiMatiere(), matiere);
    TypeSousMatiere sousMatiere{};
    sousMatiere.Libelle = u"Oral";
    sousMatiere.NumeroMatiereMere = Francais;
    const uint32_t oral = CreerLigne(*B->XiSousMatiere(), sousMatiere);
    A = B.Professeur(u"Arnaud");
    Bp = B.Professeur(u"Bernard");
    C1 = B.Classe(u"6A");
    C2 = B.Classe(u"6B");
    G = B.Groupe(u"Latinistes");
    SF = B.Service(GS_Matiere, Francais, C1, 0, A, 0);
    SSF = B.Service(GS_SousMatiere, oral, C1, 0, A, SF);
    SL = B.Service(GS_Matiere, Latin, C1, 0, Bp, 0);
    SG = B.Service(GS_Matiere, Latin, 0, G, A, 0);
    SGP = B.Service(GS_Matiere, Latin, C1, G, A, SG);
    SF2 = B.Service(GS_Matiere, Francais, C2, 0, Bp, 0);
    SG2 = B.Service(GS_Matiere, Francais, 0, B.Groupe(u"Theatre"), Bp, 0);
    TypeService partie;
    B->XiService()->LireArticle(SGP, partie);
    partie.IdentServiceRattachement = B->XiService()->GetIdentDeNumero(SF);
    B->XiService()->ModifierArticle(SGP, partie);
    E = B.Eleve(u"Eleve");
    Appartenance = B.Appartenance(TypeGenreRessource::Classe, C1, E, Debut, Fin);
  }

  // The pupil sits a school exam, Latin standing for his French.
  void AvecExamen() {
    TypeEleve eleve;
    B->XiEleve()->LireArticle(E, eleve);
    eleve.NumeroExamenScolaire = 1;
    B->XiEleve()->ModifierArticle(E, eleve);
    TypeRelationMetaMatiereEleve relation{};
    relation.NumeroMetaMatiere = MetaFrancais;
    relation.NumeroEleve = E;
    relation.NumeroMatiere = Latin;
    CreerLigne(*B->XiRelationMetaMatiereEleve(), relation);
  }
  void Courant(uint32_t AService) { B->XiService()->GestionCourant()->Acceder(AService); }
  uint32_t Courant() const { return NumeroCourant(B->XiService()); }
  uint32_t IdentPere(uint32_t AService) const {
    TypeService service;
    B->XiService()->LireArticle(AService, service);
    return service.IdentServicePere;
  }
  std::vector<uint32_t> ServicesDeMetaMatiere(uint32_t AMeta) {
    B->XiEleve()->GestionCourant()->Acceder(E);
    B->XiRelationRessourceEleve()->GestionCourant()->Acceder(Appartenance);
    TypeEnsembleCardinal ensemble;
    TService::AjouterServicesDeMetaMatiereDeLEleve(ensemble, AMeta);
    const TDynArray<uint32_t> t = ensemble.VersTableau();
    return std::vector<uint32_t>(t.begin(), t.end());
  }

  const TDateTime Debut = EncodeDate(2025, 9, 1), Fin = EncodeDate(2026, 7, 3);
  TBaseCouranteEssai B;
  uint32_t MetaFrancais, MetaLatin, Francais, Latin, A, Bp, C1, C2, G, SF, SSF, SL, SG, SGP, SF2, SG2, E, Appartenance;
};

// Each selection keeps the autonomous subject services that fit: never the
// sub-subject service, the attached class part nor its group service (one
// of its parts is attached); the other group service, without class, for
// any class.
TEST(TService, SelectionsDesServicesDesMoyennes) {
  TMetaMatieresEssai s;
  enum Selection { ParClasse, ParMeta, ParMetas };
  const struct {
    Selection Quoi;
    uint32_t Critere;  // class or meta-subject
    uint32_t Professeur;
    std::vector<uint32_t> Attendus;
  } cas[] = {
      {ParClasse, s.C1, 0, {s.SF, s.SL, s.SG2}},
      {ParClasse, s.C2, 0, {s.SF2, s.SG2}},
      {ParMeta, s.MetaFrancais, 0, {s.SF, s.SF2, s.SG2}},
      {ParMeta, s.MetaLatin, 0, {s.SL}},
      {ParMeta, s.MetaFrancais, s.A, {s.SF}},
      {ParMeta, s.MetaFrancais, s.Bp, {s.SF2, s.SG2}},
      {ParMeta, s.MetaLatin, s.A, {}},
      {ParMetas, 0, s.Bp, {s.SL, s.SF2, s.SG2}},
  };
  const std::vector<uint32_t> tous{s.SF, s.SSF, s.SL, s.SG, s.SGP, s.SF2, s.SG2};
  TypeEnsembleCardinal lesDeux;
  lesDeux.Ajouter(s.MetaFrancais);
  lesDeux.Ajouter(s.MetaLatin);
  for (size_t k = 0; k < std::size(cas); ++k) {
    TypeEnsembleCardinal ensemble;
    for (const uint32_t service : tous) {
      s.Courant(service);
      bool arret = true;
      switch (cas[k].Quoi) {
        case ParClasse:
          arret = TService::SelectionnerServiceDeClasse(ensemble, cas[k].Critere);
          break;
        case ParMeta:
          arret = TService::SelectionnerServiceDeMetaMatiere(ensemble, cas[k].Critere, cas[k].Professeur);
          break;
        case ParMetas:
          arret = TService::SelectionnerServiceDeMetaMatieres(ensemble, lesDeux, cas[k].Professeur);
          break;
      }
      EXPECT_FALSE(arret);
      EXPECT_EQ(s.Courant(), service) << k;
    }
    const TDynArray<uint32_t> t = ensemble.VersTableau();
    EXPECT_EQ(std::vector<uint32_t>(t.begin(), t.end()), cas[k].Attendus) << k;
  }
}

// Without an exam the subject's meta-subject counts; with one, the pupil's
// own relations (Latin stands for his French).
TEST(TService, MetaMatieresDeLEleve) {
  TMetaMatieresEssai s;
  EXPECT_EQ(s.ServicesDeMetaMatiere(s.MetaFrancais), (std::vector<uint32_t>{s.SF}));
  EXPECT_EQ(s.ServicesDeMetaMatiere(s.MetaLatin), (std::vector<uint32_t>{s.SL}));
  EXPECT_FALSE(TService::EstLieeAMetaMatiereParEleve(s.MetaFrancais, s.SL, s.E));
  EXPECT_FALSE(TService::ServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.Bp, s.E, s.C1));

  s.AvecExamen();
  EXPECT_EQ(s.ServicesDeMetaMatiere(s.MetaFrancais), (std::vector<uint32_t>{s.SL}));
  EXPECT_EQ(s.ServicesDeMetaMatiere(s.MetaLatin), (std::vector<uint32_t>{}));
  EXPECT_EQ(TService::PremierServiceDeMetaMatiereDeLEleve(s.MetaFrancais), s.SL);
  EXPECT_EQ(TService::PremierServiceDeMetaMatiereDeLEleve(s.MetaLatin), 0u);
  EXPECT_TRUE(TService::EstLieeAMetaMatiereParEleve(s.MetaFrancais, s.SL, s.E));
  EXPECT_FALSE(TService::EstLieeAMetaMatiereParEleve(s.MetaFrancais, s.SF, s.E));
  EXPECT_FALSE(TService::EstLieeAMetaMatiereParEleve(s.MetaFrancais, 0, s.E));
  // Latin is taught to him by B, not by A.
  EXPECT_TRUE(TService::ServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.Bp, s.E, s.C1));
  EXPECT_FALSE(TService::ServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.A, s.E, s.C1));
  EXPECT_FALSE(TService::ServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.Bp, s.E, s.C2));
  EXPECT_TRUE(TService::ClasseAServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.Bp, s.C1));
  EXPECT_FALSE(TService::ClasseAServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.A, s.C1));
  EXPECT_FALSE(TService::ClasseAServiceEnseigneParDansMetaMatiere(s.MetaFrancais, s.Bp, s.C2));

  // The selection for the current pupil follows his relations too.
  TypeEnsembleCardinal ensemble;
  for (const uint32_t service : {s.SF, s.SL}) {
    s.Courant(service);
    TService::SelectionnerServiceDeMetaMatiereDeLEleve(ensemble, s.MetaFrancais, 0);
  }
  ASSERT_EQ(ensemble.Count(), 1);
  EXPECT_EQ(ensemble.Element(0), s.SL);
}

// The first service of the discipline over the pupil's membership of the
// current class: by subject without exam, through his relations with one;
// none in a class he is not in. The memberships' cursor is put back.
TEST(TService, PremierServiceDeDisciplineDEleve) {
  TMetaMatieresEssai s;
  s.B->XiEleve()->GestionCourant()->Acceder(s.E);
  s.B->XiRelationRessourceEleve()->GestionCourant()->Acceder(0);
  const auto premier = [&](uint32_t AClasse, uint32_t AMeta) {
    s.B->XiClasse()->GestionCourant()->Acceder(AClasse);
    const uint32_t service = TService::PremierServiceDeDisciplineDEleve(AMeta);
    EXPECT_EQ(NumeroCourant(s.B->XiRelationRessourceEleve()), 0u);
    return service;
  };
  EXPECT_EQ(premier(s.C1, s.MetaFrancais), s.SF);
  EXPECT_EQ(premier(s.C1, s.MetaLatin), s.SL);
  EXPECT_EQ(premier(s.C2, s.MetaFrancais), 0u);
  s.AvecExamen();
  EXPECT_EQ(premier(s.C1, s.MetaFrancais), s.SL);
  EXPECT_EQ(premier(s.C1, s.MetaLatin), 0u);
}

TEST(TService, CouleurDeLaMetaMatiereDuService) {
  TMetaMatieresEssai s;
  const struct {
    uint32_t Service;
    int32_t Couleur;
  } cas[] = {{s.SF, 0xFF}, {s.SSF, 0xFF}, {s.SL, 0xFF00}, {s.SGP, 0xFF00}};
  for (const auto& k : cas) {
    s.Courant(k.Service);
    EXPECT_EQ(TService::CouleurMetaMatiereDuService(), k.Couleur) << k.Service;
  }
}

// Only the subject services without sub-subject service and without
// average get one; nothing when no service was imported.
TEST(TService, MoyenneMatiereActiveeApresImport) {
  TMetaMatieresEssai s;
  TServicesDomaineEssai services(s.B.Base);
  TypeService avecMoyenne;
  s.B->XiService()->LireArticle(s.SF2, avecMoyenne);
  avecMoyenne.AvecMoyenneMatiere = true;
  s.B->XiService()->ModifierArticle(s.SF2, avecMoyenne);
  EXPECT_EQ(TService::ActiverMoyenneMatiereSansSousService(0), 0u);
  EXPECT_TRUE(services.Appels().empty());
  s.Courant(s.SSF);
  std::vector<std::string> attendus;
  for (const uint32_t n : {s.SL, s.SG, s.SGP, s.SG2})
    attendus.push_back("Service.Modifier " + std::to_string(n) + " pere " + std::to_string(s.IdentPere(n)) +
                       " afficher 0");
  EXPECT_EQ(TService::ActiverMoyenneMatiereSansSousService(3), 4u);
  EXPECT_EQ(services.Appels(), attendus);
  TypeService service;
  s.B->XiService()->LireArticle(s.SL, service);
  EXPECT_TRUE(service.AvecMoyenneMatiere);
  s.B->XiService()->LireArticle(s.SF, service);
  EXPECT_FALSE(service.AvecMoyenneMatiere);
  EXPECT_EQ(s.Courant(), s.SSF);
}

// Only third-year classes get the default date of their marking kind: the
// day after the second term, the day after the first half-year, the year's
// first date for a yearly marking, 0 without marking kind; a refused change
// is passed over.
TEST(ServiceTrv_Classe, DatesDePublicationDuBrevet) {
  TBaseCouranteEssai B(0);
  TServicesDomaineEssai services(B.Base);
  const TDateTime finT2 = EncodeDate(2026, 3, 13), finS1 = EncodeDate(2026, 1, 30);
  B->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, finT2);
  B->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, finS1);
  const uint32_t troisieme = B.Niveau(u"3EME", true), cinquieme = B.Niveau(u"5EME");
  const auto classe = [&](const char16_t* ANom, uint32_t ANiveau, TypeGenreNotation AGenre) {
    const uint32_t numero = B.Classe(ANom, ANiveau);
    TypeClasse ligne;
    B->XiClasse()->LireArticle(numero, ligne);
    ligne.GenreNotation = AGenre;
    B->XiClasse()->ModifierArticle(numero, ligne);
    return numero;
  };
  const uint32_t t = classe(u"3A", troisieme, TypeGenreNotation::Trimestrielle), s = classe(u"3B", troisieme, TypeGenreNotation::Semestrielle);
  const uint32_t a = classe(u"3C", troisieme, TypeGenreNotation::Annuelle), aucun = classe(u"3D", troisieme, TypeGenreNotation::Aucun);
  classe(u"5A", cinquieme, TypeGenreNotation::Trimestrielle);
  const auto appel = [](uint32_t AClasse, TDateTime ADate) {
    return "Classe.ModifierDatePublierBrevet " + std::to_string(AClasse) + " " +
           std::to_string(static_cast<uint32_t>(ADate));
  };
  services.Journal.Refus.insert(appel(a, B->ParametresAnnee()->GetPremiereDate()));
  EXPECT_EQ(ServiceTrv_Classe::InitialiserDatesPublierBrevet(B.Base), 3);
  EXPECT_EQ(services.Appels(), (std::vector<std::string>{appel(t, finT2 + 1), appel(s, finS1 + 1),
                                                         appel(a, B->ParametresAnnee()->GetPremiereDate()),
                                                         appel(aucun, 0)}));
  EXPECT_EQ(ServiceTrv_Classe::InitialiserDatesPublierBrevet(nullptr), 0);
}

// The subject/pupil relations' service: deletions noted and applied.
class TRelationsMatiereEleveEssai : public TObjetInterfacable, public IServiceRelationMatiereEleve {
 public:
  explicit TRelationsMatiereEleveEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Supprimer(uint32_t ANumero) override {
    Supprimes.push_back(ANumero);
    FBase->XiRelationMatiereEleve()->Supprimer(ANumero);
  }
  std::vector<uint32_t> Supprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRelationsMatiereEleveEssai, IServiceRelationMatiereEleve>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// A relation without pupil (the table refuses one without subject or on
// the default subject) goes when the base is being converted, and only
// then.
TEST(TRelationMatiereEleve, RelationsInvalidesApresChargement) {
  TBaseCouranteEssai B(0, true);
  TServicesDomaineEssai services(B.Base);
  const IPtr<TRelationsMatiereEleveEssai> relations(new TRelationsMatiereEleveEssai(B.Base));
  services.Liste.RecenserProxy(IServiceRelationMatiereEleve::IID, relations.get());
  TypeMatiere matiere{};
  matiere.Libelle = u"Latin";
  const uint32_t latin = CreerLigne(*B->XiMatiere(), matiere);
  const uint32_t e = B.Eleve(u"Eleve");
  const auto relation = [&](uint32_t AMatiere, uint32_t AEleve) {
    TypeRelationMatiereEleve ligne{};
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroEleve = AEleve;
    return CreerLigne(*B->XiRelationMatiereEleve(), ligne);
  };
  const uint32_t bonne = relation(latin, e), sansEleve = relation(latin, 0);
  ASSERT_NE(sansEleve, 0u);
  TRelationMatiereEleve::ConvertirRelationsApresChargement();
  EXPECT_TRUE(relations->Supprimes.empty());
  TNetBase* netBase = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  netBase->DebuterOperation(onb_ConversionDonnees);
  TRelationMatiereEleve::ConvertirRelationsApresChargement();
  netBase->TerminerOperation(onb_ConversionDonnees);
  EXPECT_EQ(relations->Supprimes, (std::vector<uint32_t>{sansEleve}));
  EXPECT_TRUE(B->XiRelationMatiereEleve()->ArticleExiste(bonne));
}

}  // namespace VlmServiceMetaMatieresTest

// The teaching services on a small school base: three classes of one level,
// a group whose pupils come from the three, teachers, subjects, two
// predefined periods and a school period of the level. The real service and
// the real period links' service; recording doubles, with the effect a test
// needs, for the sub-subjects, progressions, homework and their links,
// appreciations, assessments, pupils' pillar links, general coefficients and
// meta-subject links.
// Creation (group services and their class parts, sub-subject services,
// co-teaching), the moves of homework, attachment, the changes of teacher,
// the report-card settings, the general coefficients and the deletion with
// its cascade, all undone by a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatBaseTrv.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationService.h"
#include "services/marks/ImplServiceTrv_Service.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace ServicesServiceTest {

using CalendriersEssai::N;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using V = std::vector<std::string>;

class ServicesEnseignement : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceService>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationPeriodeNotationService>(B.Liste(), &B.Base(), B.NetBase());
    EnregistrementServicesEssai::VerifierEnregistrement<TServiceService, IServiceService>(*B.Liste());
    Simuler(DescriptionServiceECTSEleve);
    Simuler(DescriptionServiceRelationEleveService);
    SimulerVoisins();
    Service = ServicesInvocables::Service<IServiceService>(B.Liste());

    TypeNiveau niveau{};
    niveau.Libelle = u"5e";
    Niveau = LigneBrute(*Base().XiNiveau(), niveau);
    TypeMetaMatiere meta{};
    meta.Libelle = u"Mathématiques";
    MetaMatiere = LigneBrute(*Base().XiMetaMatiere(), meta);
    Maths = Matiere(u"Mathématiques", MetaMatiere);
    SVT = Matiere(u"Sciences de la vie et de la Terre", 0);
    for (int i = 0; i < 3; ++i) Classes.push_back(Classe(u"5" + DepuisUtf8(std::to_string(i + 1))));
    Groupe = LigneBrute(*Base().XiGroupe(), TypeGroupe{});
    for (const uint32_t classe : Classes) {
      const uint32_t eleve = B.CreerEleve(u"E" + DepuisUtf8(std::to_string(classe)), 0);
      Eleves.push_back(eleve);
      Membre(eleve, TypeGenreRessource::Classe, classe);
      Membre(eleve, TypeGenreRessource::Groupe, Groupe);
    }
    R = B.CreerProfesseur(u"Responsable");
    A = AutreProfesseur(u"Adjoint");
    C = AutreProfesseur(u"Collegue");
    T1 = B.CreerPeriodePredefinie(pnTrimestre1, u"T1");
    T2 = B.CreerPeriodePredefinie(pnTrimestre2, u"T2");
    TypePeriodeNotation ecole{};
    ecole.OrigineCreation = OCPN_Utilisateur;
    ecole.Libelle = u"U";
    U = LigneBrute(*Base().XiPeriodeNotation(), ecole);
    TypeRelationNiveauPeriodeNotation lienNiveau{};
    lienNiveau.NumeroNiveau = Niveau;
    lienNiveau.NumeroPeriodeNotation = U;
    LigneBrute(*Base().XiRelationNiveauPeriodeNotation(), lienNiveau);
  }
  void TearDown() override { Service.reset(); }

  // The doubles of the services the teaching services call, each with the
  // effect on its rows that the next steps read.
  void SimulerVoisins() {
    Simuler(DescriptionServiceSousMatiere);
    Agir("IServiceSousMatiere.Creer", [this](void* const* X) {
      ArgumentService<uint32_t>(X, 2) = SousMatiere(ArgumentService<uint32_t>(X, 0), ArgumentService<Chaine>(X, 1));
    });
    Agir("IServiceSousMatiere.CreerDeMatiere", [this](void* const* X) {
      const uint32_t matiere = ArgumentService<uint32_t>(X, 0);
      ArgumentService<uint32_t>(X, 1) = SousMatiere(matiere, Base().XiMatiere()->GetLibelle(matiere) + u" co");
    });
    Simuler(DescriptionServiceProgression);
    Simuler(DescriptionServiceDevoir);
    Agir("IServiceDevoir.ModifierService", [this](void* const* X) {
      Changer(*Base().XiDevoir(), ArgumentService<uint32_t>(X, 0),
              [&](TypeDevoir& D) { D.NumeroService = ArgumentService<uint32_t>(X, 1); });
    });
    SupprimerParTableau("IServiceDevoir.SupprimerTableau", *Base().XiDevoir());
    Simuler(DescriptionServiceRelationDevoirService);
    Agir("IServiceRelationDevoirService.ModifierService", [this](void* const* X) {
      Changer(*Base().XiRelationDevoirService(), ArgumentService<uint32_t>(X, 0),
              [&](TypeRelationDevoirService& L) { L.NumeroService = ArgumentService<uint32_t>(X, 1); });
    });
    SupprimerUn("IServiceRelationDevoirService.Supprimer", *Base().XiRelationDevoirService());
    Simuler(DescriptionServiceAppreciation);
    SupprimerParTableau("IServiceAppreciation.SupprimerTableau", *Base().XiAppreciation());
    Simuler(DescriptionServiceAppreciationAnnuelle);
    SupprimerUn("IServiceAppreciationAnnuelle.Supprimer", *Base().XiAppreciationAnnuelle());
    Simuler(DescriptionServiceEvaluation);
    SupprimerParTableau("IServiceEvaluation.SupprimerTableau", *Base().XiEvaluation());
    Simuler(DescriptionServiceRelationElevePilierDeCompetence);
    SupprimerParTableau("IServiceRelationElevePilierDeCompetence.SupprimerTableau",
                        *Base().XiRelationElevePilierDeCompetence());
    Simuler(DescriptionServiceCoefficientGeneral);
    Simuler(DescriptionServiceRelationProfMetaMatiere);
    Agir("IServiceRelationProfMetaMatiere.Creer", [this](void* const* X) {
      TypeRelationProfMetaMatiere lien{};
      lien.NumeroProfesseur = ArgumentService<uint32_t>(X, 0);
      lien.NumeroMetaMatiere = ArgumentService<uint32_t>(X, 1);
      lien.NumeroNiveau = ArgumentService<uint32_t>(X, 2);
      ArgumentService<uint32_t>(X, 3) = LigneBrute(*Base().XiRelationProfMetaMatiere(), lien);
    });
    SupprimerUn("IServiceRelationProfMetaMatiere.Supprimer", *Base().XiRelationProfMetaMatiere());
    Simuler(DescriptionServiceRelationNiveauMetaMatiere);
    Agir("IServiceRelationNiveauMetaMatiere.AffecterNiveauALaMetaMatiere", [this](void* const* X) {
      TypeRelationNiveauMetaMatiere lien{};
      lien.NumeroNiveau = ArgumentService<uint32_t>(X, 0);
      lien.NumeroMetaMatiere = ArgumentService<uint32_t>(X, 1);
      ArgumentService<uint32_t>(X, 2) = LigneBrute(*Base().XiRelationNiveauMetaMatiere(), lien);
    });
    SupprimerUn("IServiceRelationNiveauMetaMatiere.Supprimer", *Base().XiRelationNiveauMetaMatiere());
  }
  void SupprimerUn(const std::string& AMethode, TXiClientServeur_& ATable) {
    Agir(AMethode, [&ATable](void* const* X) { ATable.Supprimer(ArgumentService<uint32_t>(X, 0)); });
  }
  void SupprimerParTableau(const std::string& AMethode, TXiClientServeur_& ATable) {
    Agir(AMethode, [&ATable](void* const* X) {
      for (const uint32_t numero : Tableau(X, 1)) ATable.Supprimer(numero);
    });
  }

  TXiService& Services() const { return *Base().XiService(); }
  TypeService Ligne(uint32_t ANumero) const { return Lire(Services(), ANumero); }

  // A teacher like the first one (its default rows are the base's only
  // ones), under another name.
  uint32_t AutreProfesseur(const Chaine& ANom) {
    TypeProfesseur professeur = Lire(*Base().XiProfesseur(), R);
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  uint32_t Matiere(const Chaine& ALibelle, uint32_t AMeta) {
    TypeMatiere matiere;
    Base().XiMatiere()->InitialiserArticle(matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle.substr(0, 3);
    matiere.NumeroMetaMatiere = AMeta;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  uint32_t SousMatiere(uint32_t AMatiere, const Chaine& ALibelle) {
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = AMatiere;
    sousMatiere.Libelle = ALibelle;
    return LigneBrute(*Base().XiSousMatiere(), sousMatiere);
  }
  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = Niveau;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve membre{};
    membre.NumeroEleve = AEleve;
    membre.GenreRessource = AGenre;
    membre.NumeroRessource = ARessource;
    membre.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
    membre.DateFin = Base().ParametresAnnee()->GetDerniereDate();
    ASSERT_NE(LigneBrute(*Base().XiRelationRessourceEleve(), membre), 0u);
  }

  // A service made through the service under test.
  uint32_t Creer(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                 std::vector<uint32_t> ACoEnseignants = {}, TypeGenreService AGenre = GS_Matiere, uint32_t APere = 0) {
    TypeService service;
    Services().InitialiserArticle(service);
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.NumeroProfesseur = AProfesseur;
    service.EstEnCoEnseignement = !ACoEnseignants.empty();
    service.IdentServicePere = APere != 0 ? Services().GetIdentDeNumero(APere) : 0;
    uint32_t cree = 0;
    Service->Creer(service, ACoEnseignants, cree);
    EXPECT_NE(cree, 0u);
    return cree;
  }
  // A plain row of the table, without the service.
  uint32_t Brut(uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur, TypeGenreService AGenre = GS_Matiere,
                uint32_t APere = 0) {
    TypeService service;
    Services().InitialiserArticle(service);
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroProfesseur = AProfesseur;
    const uint32_t numero = LigneBrute(Services(), service);
    Changer(Services(), numero,
            [&](TypeService& S) { S.IdentServicePere = Services().GetIdentDeNumero(APere != 0 ? APere : numero); });
    return numero;
  }
  uint32_t Devoir(uint32_t AService, uint32_t APeriode) {
    TypeDevoir devoir{};
    devoir.IdentifiantGUID.D1 = Base().XiDevoir()->NbArticles() + 1;  // unique in the table
    devoir.NumeroService = AService;
    devoir.DateDevoir = Base().ParametresAnnee()->GetPremiereDate() + 7;
    const uint32_t numero = LigneBrute(*Base().XiDevoir(), devoir);
    EXPECT_NE(numero, 0u);
    TypeRelationDevoirService lien{};
    lien.NumeroDevoir = numero;
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotationPrincipale = APeriode;
    LigneBrute(*Base().XiRelationDevoirService(), lien);
    return numero;
  }
  std::vector<uint32_t> SousServices(uint32_t AService) const {
    const TypeEnsembleCardinal sous = Services().NumerosSousServices(AService);
    std::vector<uint32_t> v;
    for (int32_t i = 0; i < sous.Count(); ++i) v.push_back(sous.Element(i));
    return v;
  }
  std::vector<uint32_t> PeriodesLiees(uint32_t AService) const {
    const TypeListeCardinal liens = Base().XiRelationPeriodeNotationService()->NumerosRelationsDeService(AService);
    std::vector<uint32_t> periodes;
    for (int32_t i = 0; i < liens.Count(); ++i)
      periodes.push_back(Lire(*Base().XiRelationPeriodeNotationService(), liens.Element(i)).NumeroPeriodeNotation);
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }
  // The journal's calls of one interface, from the mark on.
  V Appels(const std::string& AInterface) const {
    V lignes;
    for (size_t i = FMarque; i < D.Journal().size(); ++i)
      if (D.Journal()[i].starts_with(AInterface + ".")) lignes.push_back(D.Journal()[i]);
    return lignes;
  }
  V Journal() const { return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(FMarque), D.Journal().end()); }
  void Marquer() { FMarque = D.Journal().size(); }
  std::string EtatServices() const {
    return TBaseServicesEssai::Etat(
        {&Services(), Base().XiRelationPeriodeNotationService(), Base().XiRelationDevoirService(), Base().XiDevoir()});
  }

  IPtr<IServiceService> Service;
  uint32_t Niveau = 0;
  uint32_t MetaMatiere = 0;
  uint32_t Maths = 0;
  uint32_t SVT = 0;
  std::vector<uint32_t> Classes;
  // One pupil per class, all in the group.
  std::vector<uint32_t> Eleves;
  uint32_t Groupe = 0;
  uint32_t R = 0;
  uint32_t A = 0;
  uint32_t C = 0;
  uint32_t T1 = 0;
  uint32_t T2 = 0;
  uint32_t U = 0;

 private:
  size_t FMarque = 0;
};

// ---- Creation

TEST_F(ServicesEnseignement, ServiceDeGroupeEtSesPartiesDeClasse) {
  const uint32_t groupe = Creer(Maths, 0, Groupe, R);
  const TypeService service = Ligne(groupe);
  EXPECT_EQ(service.IdentServicePere, service.Ident);
  const TypeListeCardinal fils = Services().NumerosServicesFils(groupe);
  ASSERT_EQ(fils.Count(), 3);
  std::vector<uint32_t> classes;
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const TypeService partie = Ligne(fils.Element(i));
    EXPECT_EQ(partie.IdentServicePere, service.Ident);
    EXPECT_EQ(partie.NumeroGroupe, Groupe);
    EXPECT_EQ(partie.GenreService, GS_Matiere);
    classes.push_back(partie.NumeroClasse);
    // The class parts follow their group service's period links.
    EXPECT_TRUE(PeriodesLiees(fils.Element(i)).empty());
  }
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(classes, Classes);
  EXPECT_EQ(PeriodesLiees(groupe), (std::vector<uint32_t>{0, T1, T2, U}));
  // A progression for the group service and each class part; the teacher's
  // meta-subject link of the level once.
  EXPECT_EQ(Appels("IServiceProgression").size(), 4u);
  EXPECT_EQ(Appels("IServiceRelationProfMetaMatiere"),
            (V{"IServiceRelationProfMetaMatiere.Creer(" + N(R) + "," + N(MetaMatiere) + "," + N(Niveau) + ")"}));
  EXPECT_EQ(Appels("IServiceRelationNiveauMetaMatiere").size(), 1u);

  // A sub-subject service of the group service: one copy per class part.
  const uint32_t sousMatiere = SousMatiere(Maths, u"Géométrie");
  const uint32_t sous = Creer(sousMatiere, 0, Groupe, R, {}, GS_SousMatiere, groupe);
  EXPECT_EQ(Ligne(sous).VolumeHoraire, 0u);
  const TypeListeCardinal copies = Services().NumerosServicesDeSousMatiere(sousMatiere);
  ASSERT_EQ(copies.Count(), 4);
  classes.clear();
  for (int32_t i = 0; i < copies.Count(); ++i) classes.push_back(Ligne(copies.Element(i)).NumeroClasse);
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(classes, (std::vector<uint32_t>{0, Classes[0], Classes[1], Classes[2]}));
}

TEST_F(ServicesEnseignement, CoEnseignementTroisSousServicesResponsablePremier) {
  Marquer();
  const uint32_t service = Creer(Maths, Classes[0], 0, R, {A, C});
  const std::vector<uint32_t> sous = SousServices(service);
  ASSERT_EQ(sous.size(), 3u);
  std::vector<uint32_t> professeurs;
  for (const uint32_t numero : sous) {
    const TypeService ligne = Ligne(numero);
    professeurs.push_back(ligne.NumeroProfesseur);
    EXPECT_EQ(ligne.GenreService, GS_SousMatiere);
    EXPECT_EQ(ligne.NumeroMatiere, Ligne(sous[0]).NumeroMatiere);
    EXPECT_TRUE(ligne.EstIssuDeCoEnseignement);
    EXPECT_FALSE(ligne.EstEnCoEnseignement);
  }
  EXPECT_EQ(professeurs, (std::vector<uint32_t>{R, A, C}));
  EXPECT_EQ(Appels("IServiceSousMatiere"), (V{"IServiceSousMatiere.CreerDeMatiere(" + N(Maths) + ")"}));
  const TypeService pere = Ligne(service);
  EXPECT_TRUE(pere.EstEnCoEnseignement);
  EXPECT_TRUE(pere.AfficherSousMatiere);
  EXPECT_TRUE(pere.AfficherProfSousMatiere);
  EXPECT_FALSE(pere.AfficherProfResponsable);
}

TEST_F(ServicesEnseignement, EchecDUnCoEnseignantNArretePasLesAutres) {
  // The first co-teacher does not exist: his sub-service is refused, the
  // next one's is made.
  const uint32_t service = Creer(Maths, Classes[0], 0, R, {9999, C});
  std::vector<uint32_t> professeurs;
  for (const uint32_t numero : SousServices(service)) professeurs.push_back(Ligne(numero).NumeroProfesseur);
  EXPECT_EQ(professeurs, (std::vector<uint32_t>{R, C}));
}

TEST_F(ServicesEnseignement, ModifierLesProfesseursJusquALaFinDuCoEnseignement) {
  const uint32_t service = Creer(Maths, Classes[0], 0, R, {A, C});
  Service->ModifierLesProfesseurs(service, R, std::vector<uint32_t>{A});
  EXPECT_TRUE(Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(SousServices(service).size(), 2u);
  // The last co-teacher but one goes: co-teaching is off.
  Service->ModifierLesProfesseurs(service, R, std::vector<uint32_t>{});
  EXPECT_FALSE(Ligne(service).EstEnCoEnseignement);
  for (const uint32_t numero : SousServices(service)) EXPECT_FALSE(Ligne(numero).EstIssuDeCoEnseignement);
  EXPECT_EQ(Ligne(service).NumeroProfesseur, R);
}

TEST_F(ServicesEnseignement, ProfesseurResponsableRefuse) {
  const uint32_t coEnseigne = Creer(Maths, Classes[0], 0, R, {A});
  const uint32_t simple = Creer(SVT, Classes[1], 0, R);
  const std::string avant = EtatServices();
  struct Cas {
    uint32_t Service;
    uint32_t Professeur;
  };
  for (const Cas& cas : {Cas{coEnseigne, C}, Cas{simple, R}}) {
    try {
      Service->ModifierProfesseurResponsable(cas.Service, cas.Professeur);
      ADD_FAILURE() << "accepté " << cas.Service;
    } catch (const EResultat& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "Erreur logique metier");
    }
  }
  EXPECT_EQ(EtatServices(), avant);
  // One of its teachers takes charge.
  Service->ModifierProfesseurResponsable(coEnseigne, A);
  EXPECT_EQ(Ligne(coEnseigne).NumeroProfesseur, A);
}

// ---- Sub-services and homework

TEST_F(ServicesEnseignement, CreerSousServiceEtDevoirsOuverts) {
  const uint32_t service = Creer(Maths, Classes[0], 0, R);
  const uint32_t devoir = Devoir(service, T1);
  const uint32_t lien = Base().XiRelationDevoirService()->NumerosRelationsDeService(service).Element(0);
  const uint32_t sousMatiere = SousMatiere(Maths, u"Algèbre");
  const std::string avant = EtatServices();
  Marquer();
  uint32_t cree = 77;
  Service->CreerSousService(service, sousMatiere, 512, false, false, R, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(EtatServices(), avant);
  EXPECT_TRUE(Journal().empty());

  Service->CreerSousService(service, sousMatiere, 512, true, false, R, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Ligne(cree).NumeroMatiere, sousMatiere);
  EXPECT_EQ(Lire(*Base().XiDevoir(), devoir).NumeroService, cree);
  EXPECT_EQ(Lire(*Base().XiRelationDevoirService(), lien).NumeroService, cree);
  EXPECT_EQ(Appels("IServiceDevoir"), (V{"IServiceDevoir.ModifierService(" + N(devoir) + "," + N(cree) + ")"}));
  // The parent's period links average by sub-subject from its first one.
  for (const uint32_t periode : {0u, T1, T2, U})
    EXPECT_TRUE(Lire(*Base().XiRelationPeriodeNotationService(),
                     Base().XiRelationPeriodeNotationService()->NumeroRelation(periode, service))
                    .MoyenneParSousMatiere)
        << periode;
  // The coefficient on every period link whose marks are not closed.
  const TypeListeCardinal liens = Base().XiRelationPeriodeNotationService()->NumerosRelationsDeService(cree);
  ASSERT_GT(liens.Count(), 0);
  for (int32_t i = 0; i < liens.Count(); ++i)
    EXPECT_EQ(Lire(*Base().XiRelationPeriodeNotationService(), liens.Element(i)).CoefficientService, 512);
}

TEST_F(ServicesEnseignement, NouveauProfesseurDUnSousServiceAvecDevoirs) {
  const uint32_t service = Creer(Maths, Classes[0], 0, R);
  uint32_t sous = 0;
  Service->CreerSousService(service, SousMatiere(Maths, u"Algèbre"), 256, false, false, R, sous);
  Devoir(sous, T1);
  const std::string avant = EtatServices();
  Service->ModifierProfesseur(sous, A);
  EXPECT_EQ(EtatServices(), avant);
}

TEST_F(ServicesEnseignement, RattachementNommeLaSousMatiereSur20Caracteres) {
  const uint32_t groupe = Creer(Maths, 0, Groupe, R);
  const uint32_t partie = Services().NumerosServicesFils(groupe).Element(0);
  const uint32_t cible = Creer(SVT, Classes[0], 0, A);
  const uint32_t devoir = Devoir(cible, T1);
  Marquer();
  Service->AffecterRattachement(partie, cible);
  EXPECT_EQ(Appels("IServiceSousMatiere"), (V{"IServiceSousMatiere.Creer(" + N(SVT) + ",\"Sciences de la vie e\")"}));
  EXPECT_EQ(Ligne(partie).IdentServiceRattachement, Ligne(cible).Ident);
  const std::vector<uint32_t> sous = SousServices(cible);
  ASSERT_EQ(sous.size(), 1u);
  EXPECT_EQ(Lire(*Base().XiSousMatiere(), Ligne(sous[0]).NumeroMatiere).Libelle, u"Sciences de la vie e");
  EXPECT_EQ(Lire(*Base().XiDevoir(), devoir).NumeroService, sous[0]);
  // Detached again: the sub-service stays.
  Service->AffecterRattachement(partie, 0);
  EXPECT_EQ(Ligne(partie).IdentServiceRattachement, 0u);
  EXPECT_EQ(SousServices(cible).size(), 1u);
  EXPECT_THROW(Service->AffecterRattachement(partie, 9999), EExceptionArticleInexistant);
}

TEST_F(ServicesEnseignement, NumerosInexistants) {
  const uint32_t service = Creer(Maths, Classes[0], 0, R);
  const uint32_t sousMatiere = SousMatiere(Maths, u"Algèbre");
  uint32_t cree = 0;
  EXPECT_THROW(Service->CreerSousService(9999, sousMatiere, 256, true, false, R, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Service->CreerSousService(service, 0, 256, true, false, R, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Service->CreerSousService(service, sousMatiere, 256, true, false, 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierVolumeHoraire(9999, 1), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierCoefficientGeneral(service, 300, 9999), EExceptionArticleInexistant);
}

// ---- Report-card settings

TEST_F(ServicesEnseignement, ParametrageParDefautDesNonPersonnalises) {
  TypeParametresServiceParDefaut defauts{};
  defauts.AvecSousServices = true;                     // D0
  defauts.AvecMoyennesSousServices = true;             // D1
  defauts.AvecMoyenneMatiere = false;                  // D2
  defauts.AppreciationParSousService = true;           // D3
  defauts.ProfResponsable = true;                      // D4
  defauts.AfficherProfServiceSansSousServices = true;  // D5
  defauts.AfficherProfServiceMonoEnseignant = false;   // D6
  defauts.ToutProfSurLigneResponsable = true;          // D7
  defauts.ProfSousMatiere = true;                      // D8
  defauts.MatiereSousService = true;                   // D9
  defauts.MatiereProfSurMemeLigne = true;              // D10
  Base().ParametresConfiguration()->SetParametresServiceParDefaut(defauts);
  const uint32_t seul = Brut(Maths, Classes[0], R);
  const uint32_t avecSous = Brut(SVT, Classes[0], R);
  const uint32_t sous = Brut(SousMatiere(SVT, u"Bio"), Classes[0], R, GS_SousMatiere, avecSous);
  const uint32_t coEnseigne = Brut(Maths, Classes[2], R);
  const uint32_t matiereCo = SousMatiere(Maths, u"Co");
  Brut(matiereCo, Classes[2], R, GS_SousMatiere, coEnseigne);
  Brut(matiereCo, Classes[2], A, GS_SousMatiere, coEnseigne);
  const uint32_t personnalise = Brut(Maths, Classes[1], R);
  for (const uint32_t n : NumerosArticles(Services()))
    Changer(Services(), n, [&](TypeService& S) {
      S.AfficherSousMatiere = S.AfficherMoyenneSousMatiere = S.AvecMoyenneMatiere = false;
      S.AppreciationParSousService = S.AfficherProfResponsable = S.AfficherToutProfSurLigneResponsable = false;
      S.AfficherProfSousMatiere = S.AfficherMatiereSousService = S.AfficherMatiereProfSurMemeLigne = false;
      S.EstPersonnalise = n == personnalise;
      S.EstEnCoEnseignement = n == coEnseigne;
    });
  Service->ModifierParametrageParDefautDesNonPersonnalises();
  // The fields in the order SousMatiere, MoyenneSousMatiere, MoyenneMatiere,
  // AppreciationParSousService, ProfResponsable, ToutProfSurLigneResponsable,
  // ProfSousMatiere, MatiereSousService, MatiereProfSurMemeLigne.
  struct Cas {
    uint32_t Service;
    const char* Attendu;
  };
  const Cas cas[] = {{seul, "111110011"},
                     {avecSous, "110100011"},
                     {coEnseigne, "110111111"},
                     {personnalise, "000000000"},
                     {sous, "000000000"}};
  for (const Cas& c : cas) {
    const TypeService s = Ligne(c.Service);
    std::string champs;
    for (const bool b : {bool(s.AfficherSousMatiere), bool(s.AfficherMoyenneSousMatiere), bool(s.AvecMoyenneMatiere),
                         bool(s.AppreciationParSousService), bool(s.AfficherProfResponsable),
                         bool(s.AfficherToutProfSurLigneResponsable), bool(s.AfficherProfSousMatiere),
                         bool(s.AfficherMatiereSousService), bool(s.AfficherMatiereProfSurMemeLigne)})
      champs += b ? '1' : '0';
    EXPECT_EQ(champs, c.Attendu) << c.Service;
  }
}

TEST_F(ServicesEnseignement, OrdreDuReleveCopieDUneClasse) {
  const uint32_t modeleMaths = Brut(Maths, Classes[0], R);
  Changer(Services(), modeleMaths, [](TypeService& S) {
    S.OrdreDansReleve = 3;
    S.VisibleDansReleve = false;
  });
  const uint32_t cibleMaths = Brut(Maths, Classes[1], A);
  const uint32_t cibleSVT = Brut(SVT, Classes[1], A);
  Changer(Services(), cibleSVT, [](TypeService& S) {
    S.OrdreDansReleve = 1;
    S.VisibleDansReleve = false;
  });
  const std::string avant = EtatServices();
  // A model class without subject service changes nothing.
  Service->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(Classes[2], std::vector<uint32_t>{Classes[1]});
  EXPECT_EQ(EtatServices(), avant);
  Service->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(Classes[0], std::vector<uint32_t>{Classes[1]});
  EXPECT_EQ(Ligne(cibleMaths).OrdreDansReleve, 3u);
  EXPECT_FALSE(Ligne(cibleMaths).VisibleDansReleve);
  EXPECT_EQ(Ligne(cibleSVT).OrdreDansReleve, 4294967295u);
  EXPECT_TRUE(Ligne(cibleSVT).VisibleDansReleve);
  EXPECT_THROW(Service->AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(9999, std::vector<uint32_t>{}),
               EExceptionArticleInexistant);
}

TEST_F(ServicesEnseignement, SettersEtLeurFormeTableau) {
  const uint32_t s1 = Brut(Maths, Classes[0], R);
  const uint32_t s2 = Brut(SVT, Classes[0], R);
  Service->ModifierOrdreDansReleve(s1, 9);
  Service->ModifierAvecMoyenneMatiere(s1, true);
  EXPECT_EQ(Ligne(s1).OrdreDansReleve, 9u);
  EXPECT_TRUE(Ligne(s1).AvecMoyenneMatiere);
  // The second of three fails: with OOT_ContinuerSiErreur the others are
  // done and the failure is in the partial result.
  const IPtr<IResultat> resultat =
      Service->ModifierOrdreDansReleveTableau(std::vector<uint32_t>{s1, 9999, s2}, 5, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Ligne(s1).OrdreDansReleve, 5u);
  EXPECT_EQ(Ligne(s2).OrdreDansReleve, 5u);
  Service->Parametrer(s2, 1, 2, 0, true, true, true, true, true, true, true, true, true, true, true, true);
  EXPECT_EQ(Ligne(s2).OrdreRegroupement, 1u);
  EXPECT_EQ(Ligne(s2).OrdreDansRegroupement, 2u);
  EXPECT_TRUE(Ligne(s2).EstPersonnalise);
}

// ---- Coefficients

TEST_F(ServicesEnseignement, CoefficientsGeneraux) {
  const uint32_t service = Brut(Maths, Classes[0], R);
  TypeCoefficientGeneral ligne{};
  ligne.NumeroMatiere = SVT;
  ligne.NumeroClasse = Classes[0];
  ligne.NumeroPeriodeNotation = U;
  ligne.Coefficient = 300;
  const uint32_t existant = LigneBrute(*Base().XiCoefficientGeneral(), ligne);
  const uint32_t serviceSVT = Brut(SVT, Classes[0], R);
  TypePeriodeNotation autre{};
  autre.OrigineCreation = OCPN_Utilisateur;
  autre.Libelle = u"Hors niveau";
  const uint32_t horsNiveau = LigneBrute(*Base().XiPeriodeNotation(), autre);
  struct Cas {
    uint32_t Service;
    uint16_t Coefficient;
    uint32_t Periode;
    V Appels;
  };
  const Cas cas[] = {
      {service, 256, U, {}},
      {service,
       512,
       U,
       {"IServiceCoefficientGeneral.Creer(" + N(Maths) + ",0,0," + N(Classes[0]) + ",512," + N(U) + ")"}},
      {serviceSVT, 256, U, {"IServiceCoefficientGeneral.Supprimer(" + N(existant) + ")"}},
      {serviceSVT, 400, U, {"IServiceCoefficientGeneral.ModifierValeurCoefficient(" + N(existant) + ",400)"}},
      {service, 512, horsNiveau, {}},
      {9999, 512, U, {}},
  };
  for (const Cas& c : cas) {
    Marquer();
    Service->AffecterCoefficientGeneral(c.Service, c.Coefficient, c.Periode);
    EXPECT_EQ(Appels("IServiceCoefficientGeneral"), c.Appels) << c.Service << " " << c.Coefficient;
  }
}

TEST_F(ServicesEnseignement, CoefficientDUnServiceDeGroupeSurSesPartiesDeClasse) {
  const uint32_t groupe = Creer(Maths, 0, Groupe, R);
  Marquer();
  Service->ModifierCoefficientGeneral(groupe, 512, U);
  V attendus;
  for (const uint32_t classe : Classes)
    attendus.push_back("IServiceCoefficientGeneral.Creer(" + N(Maths) + ",0,0," + N(classe) + ",512," + N(U) + ")");
  V appels = Appels("IServiceCoefficientGeneral");
  std::sort(appels.begin(), appels.end());
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(appels, attendus);
}

// ---- Deletion

TEST_F(ServicesEnseignement, SuppressionJournalDeLaCascade) {
  const uint32_t service = Brut(Maths, Classes[0], R);
  const uint32_t partie = Brut(SVT, Classes[1], A);
  Changer(Services(), partie, [&](TypeService& S) {
    S.NumeroGroupe = Groupe;
    S.IdentServiceRattachement = Ligne(service).Ident;
  });
  const uint32_t devoir = Devoir(service, T1);
  const uint32_t lienDevoir = Base().XiRelationDevoirService()->NumerosRelationsDeService(service).Element(0);
  TypeAppreciation appreciation{};
  appreciation.NumeroService = service;
  const uint32_t numeroAppreciation = LigneBrute(*Base().XiAppreciation(), appreciation);
  TypeAppreciationAnnuelle annuelle{};
  annuelle.NumeroService = service;
  const uint32_t numeroAnnuelle = LigneBrute(*Base().XiAppreciationAnnuelle(), annuelle);
  TypeRelationPeriodeNotationService lienPeriode{};
  lienPeriode.NumeroService = service;
  const uint32_t lien0 = LigneBrute(*Base().XiRelationPeriodeNotationService(), lienPeriode);
  lienPeriode.NumeroPeriodeNotation = T1;
  const uint32_t lienT1 = LigneBrute(*Base().XiRelationPeriodeNotationService(), lienPeriode);
  TypeRelationProfMetaMatiere lienProf{};
  lienProf.NumeroProfesseur = R;
  lienProf.NumeroMetaMatiere = MetaMatiere;
  lienProf.NumeroNiveau = Niveau;
  const uint32_t numeroLienProf = LigneBrute(*Base().XiRelationProfMetaMatiere(), lienProf);
  TypeRelationNiveauMetaMatiere lienNiveau{};
  lienNiveau.NumeroNiveau = Niveau;
  lienNiveau.NumeroMetaMatiere = MetaMatiere;
  const uint32_t numeroLienNiveau = LigneBrute(*Base().XiRelationNiveauMetaMatiere(), lienNiveau);
  TypeEvaluation evaluation{};
  evaluation.NumeroService = service;
  const uint32_t numeroEvaluation = LigneBrute(*Base().XiEvaluation(), evaluation);
  TypeRelationElevePilierDeCompetence pilier{};
  pilier.NumeroService = service;
  const uint32_t numeroPilier = LigneBrute(*Base().XiRelationElevePilierDeCompetence(), pilier);
  // The period links through a double, so that they are journaled too.
  Simuler(DescriptionServiceRelationPeriodeNotationService);
  SupprimerUn("IServiceRelationPeriodeNotationService.Supprimer", *Base().XiRelationPeriodeNotationService());

  Marquer();
  Service->Supprimer(service);
  EXPECT_EQ(Journal(), (V{
                           "IServiceRelationDevoirService.Supprimer(" + N(lienDevoir) + ")",
                           "IServiceAppreciation.SupprimerTableau([" + N(numeroAppreciation) + "],0)",
                           "IServiceAppreciationAnnuelle.Supprimer(" + N(numeroAnnuelle) + ")",
                           "IServiceDevoir.SupprimerTableau([" + N(devoir) + "],0)",
                           "IServiceRelationPeriodeNotationService.Supprimer(" + N(lien0) + ")",
                           "IServiceRelationPeriodeNotationService.Supprimer(" + N(lienT1) + ")",
                           "IServiceRelationProfMetaMatiere.Supprimer(" + N(numeroLienProf) + ")",
                           "IServiceRelationNiveauMetaMatiere.Supprimer(" + N(numeroLienNiveau) + ")",
                           "IServiceEvaluation.SupprimerTableau([" + N(numeroEvaluation) + "],0)",
                           "IServiceRelationElevePilierDeCompetence.SupprimerTableau([" + N(numeroPilier) + "],0)",
                       }));
  EXPECT_FALSE(Services().ArticleExiste(service));
  EXPECT_EQ(Ligne(partie).IdentServiceRattachement, 0u);
}

TEST_F(ServicesEnseignement, SuppressionEchoueeAnnuleToutLeTableau) {
  const uint32_t s1 = Brut(Maths, Classes[0], R);
  const uint32_t s2 = Brut(SVT, Classes[0], R);
  const uint32_t s3 = Brut(Maths, Classes[1], R);
  Devoir(s1, T1);
  Devoir(s2, T1);
  Devoir(s3, T1);
  const uint32_t lienRefuse = Base().XiRelationDevoirService()->NumerosRelationsDeService(s2).Element(0);
  Agir("IServiceRelationDevoirService.Supprimer", [&](void* const* X) {
    const uint32_t lien = ArgumentService<uint32_t>(X, 0);
    if (lien == lienRefuse) throw Exception(u"refusé");
    Base().XiRelationDevoirService()->Supprimer(lien);
  });
  const std::string avant = EtatServices();
  EXPECT_THROW(Service->SupprimerTableau(std::vector<uint32_t>{s1, s2, s3}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(EtatServices(), avant);
  // Element by element, the first and the third go.
  const IPtr<IResultat> resultat = Service->SupprimerTableau(std::vector<uint32_t>{s1, s2, s3}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_FALSE(Services().ArticleExiste(s1));
  EXPECT_TRUE(Services().ArticleExiste(s2));
  EXPECT_FALSE(Services().ArticleExiste(s3));
}

TEST_F(ServicesEnseignement, SuppressionDuDernierSousServiceDUnCoEnseignant) {
  const uint32_t service = Creer(Maths, Classes[0], 0, R, {A});
  const std::vector<uint32_t> sous = SousServices(service);
  ASSERT_EQ(sous.size(), 2u);
  Service->Supprimer(sous[1]);
  EXPECT_FALSE(Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(SousServices(service), (std::vector<uint32_t>{sous[0]}));
}

}  // namespace ServicesServiceTest

namespace ServicesServiceTest {

TEST_F(ServicesEnseignement, PartieDeGroupePourUneClasseAvecSesDevoirs) {
  const uint32_t groupe = Creer(Maths, 0, Groupe, R);
  const uint32_t devoir = Devoir(groupe, T1);
  Devoir(groupe, T2);
  const uint32_t nouvelle = Classe(u"54");
  Marquer();
  uint32_t cree = 0;
  Service->CreerServicePartieGroupePourClasse(groupe, nouvelle, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Ligne(cree).NumeroClasse, nouvelle);
  EXPECT_EQ(Ligne(cree).IdentServicePere, Ligne(groupe).Ident);
  const V appels = Appels("IServiceRelationDevoirService");
  ASSERT_EQ(appels.size(), 2u);
  EXPECT_EQ(appels[0],
            "IServiceRelationDevoirService.AffecterDevoirAuService(" + N(devoir) + "," + N(cree) + "," + N(T1) + ",0)");
  // A class service is no group service: nothing is made.
  const uint32_t classe = Creer(SVT, Classes[0], 0, R);
  uint32_t rien = 55;
  Service->CreerServicePartieGroupePourClasse(classe, nouvelle, rien);
  EXPECT_EQ(rien, 55u);
}

TEST_F(ServicesEnseignement, NouveauProfesseurDUnServiceDeGroupe) {
  const uint32_t groupe = Creer(Maths, 0, Groupe, R);
  const uint32_t lienAncien = Base().XiRelationProfMetaMatiere()->NumeroRelation(MetaMatiere, Niveau, R);
  ASSERT_NE(lienAncien, 0u);
  Marquer();
  Service->ModifierProfesseur(groupe, A);
  EXPECT_EQ(Ligne(groupe).NumeroProfesseur, A);
  const TypeListeCardinal parties = Services().NumerosServicesFils(groupe);
  for (int32_t i = 0; i < parties.Count(); ++i) EXPECT_EQ(Ligne(parties.Element(i)).NumeroProfesseur, A);
  // The new teacher gets the level's link once; the old one's goes with his
  // last service there.
  EXPECT_EQ(Appels("IServiceRelationProfMetaMatiere"),
            (V{"IServiceRelationProfMetaMatiere.Creer(" + N(A) + "," + N(MetaMatiere) + "," + N(Niveau) + ")",
               "IServiceRelationProfMetaMatiere.Supprimer(" + N(lienAncien) + ")"}));
}

TEST_F(ServicesEnseignement, NouvelleMatiereEtSesSousServices) {
  const uint32_t service = Creer(Maths, Classes[0], 0, R);
  uint32_t sous = 0;
  Service->CreerSousService(service, SousMatiere(Maths, u"Géométrie"), 256, false, false, R, sous);
  Marquer();
  Service->ModifierMatiere(service, SVT, 0);
  EXPECT_EQ(Ligne(service).NumeroMatiere, SVT);
  const TypeSousMatiere sousMatiere = Lire(*Base().XiSousMatiere(), Ligne(sous).NumeroMatiere);
  EXPECT_EQ(sousMatiere.NumeroMatiereMere, SVT);
  EXPECT_EQ(sousMatiere.Libelle, u"Géométrie");
  EXPECT_EQ(Appels("IServiceSousMatiere"), (V{"IServiceSousMatiere.Creer(" + N(SVT) + ",\"Géométrie\")"}));
}

TEST_F(ServicesEnseignement, UnObjetQuiNEstPasUneExceptionTraverseLaBoucleDesCoEnseignants) {
  // The period links' creation throws a plain value for the last
  // co-teacher's sub-service: it is not swallowed, and the creation, one
  // transaction, is undone whole.
  Simuler(DescriptionServiceRelationPeriodeNotationService);
  Agir("IServiceRelationPeriodeNotationService.Creer", [this](void* const* X) {
    const uint32_t service = ArgumentService<uint32_t>(X, 1);
    if (Services().ArticleExiste(service) && Ligne(service).NumeroProfesseur == C) throw 42;
    TypeRelationPeriodeNotationService lien{};
    lien.NumeroPeriodeNotation = ArgumentService<uint32_t>(X, 0);
    lien.NumeroService = service;
    ArgumentService<uint32_t>(X, 2) = LigneBrute(*Base().XiRelationPeriodeNotationService(), lien);
  });
  const std::string avant = EtatServices();
  TypeService service;
  Services().InitialiserArticle(service);
  service.NumeroMatiere = Maths;
  service.NumeroClasse = Classes[0];
  service.NumeroProfesseur = R;
  service.EstEnCoEnseignement = true;
  uint32_t cree = 0;
  EXPECT_THROW(Service->Creer(service, std::vector<uint32_t>{A, C}, cree), int);
  EXPECT_EQ(EtatServices(), avant);
}

TEST_F(ServicesEnseignement, CoefficientsEnTableauDUneSeuleTransaction) {
  Agir("IServiceCoefficientGeneral.Creer", [this](void* const* X) {
    TypeCoefficientGeneral ligne{};
    ligne.NumeroMatiere = ArgumentService<uint32_t>(X, 0);
    ligne.NumeroClasse = ArgumentService<uint32_t>(X, 3);
    ligne.Coefficient = ArgumentService<uint16_t>(X, 4);
    ligne.NumeroPeriodeNotation = ArgumentService<uint32_t>(X, 5);
    ArgumentService<uint32_t>(X, 6) = LigneBrute(*Base().XiCoefficientGeneral(), ligne);
  });
  const uint32_t s1 = Brut(Maths, Classes[0], R);
  const uint32_t s3 = Brut(SVT, Classes[1], R);
  const std::string avant = TBaseServicesEssai::Etat({Base().XiCoefficientGeneral()});
  EXPECT_THROW(
      Service->ModifierCoefficientGeneralTableau(std::vector<uint32_t>{s1, 9999, s3}, 512, U, OOT_AnnulerSiErreur),
      EResultat);
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiCoefficientGeneral()}), avant);
  const IPtr<IResultat> resultat =
      Service->ModifierCoefficientGeneralTableau(std::vector<uint32_t>{s1, 9999, s3}, 512, U, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Base().XiCoefficientGeneral()->NbArticles(), 2);
}

TEST_F(ServicesEnseignement, LangueVivanteLiensDesElevesAuPilier) {
  TypePilierDeCompetence pilier{};
  pilier.Code = cCodePilierLVE;
  const uint32_t lve = LigneBrute(*Base().XiPilierDeCompetence(), pilier);
  TypeRelationClassePilierDeCompetence lienClasse{};
  lienClasse.NumeroClasse = Classes[0];
  lienClasse.NumeroPilierDeCompetence = lve;
  lienClasse.NumeroPalier = 2;
  LigneBrute(*Base().XiRelationClassePilierDeCompetence(), lienClasse);
  const uint32_t anglais = Matiere(u"Anglais", 0);
  Changer(*Base().XiMatiere(), anglais, [](TypeMatiere& M) { M.EstLVE = true; });
  Marquer();
  const uint32_t service = Creer(anglais, Classes[0], 0, R);
  EXPECT_EQ(
      Appels("IServiceRelationElevePilierDeCompetence"),
      (V{"IServiceRelationElevePilierDeCompetence.Creer(" + N(Eleves[0]) + "," + N(lve) + ",2," + N(service) + ")"}));
  // Not a modern language: no link.
  Marquer();
  Creer(Maths, Classes[0], 0, R);
  EXPECT_TRUE(Appels("IServiceRelationElevePilierDeCompetence").empty());
}

}  // namespace ServicesServiceTest

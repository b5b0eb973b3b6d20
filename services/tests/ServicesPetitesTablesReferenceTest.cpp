// The seven services of small reference tables on a small school base: the
// guardians' family situations, the pupils' and the teachers' statuses, the
// specialities, the sub-subjects, the sub-families and the coefficient
// simulations. Their registration, creations (with the checks of the
// referred table) and field changes, the teachers' built-in statuses that
// refuse every change, and the deletions' cascades, the services of the
// referring tables being recording doubles whose action applies the change
// to the rows (so that the final deletion passes): the calls in order, the
// rows after, and a refusal at any step undoing the whole deletion. The
// array deletions of specialities and simulations count their successes,
// that of sub-families none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_EleveGEP.h"
#include "services/forecast/ImplServiceTrv_Specialite.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/marks/ImplServiceTrv_Simulation.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/people/ImplServiceTrv_Situation.h"
#include "services/people/ImplServiceTrv_Statut.h"
#include "services/people/ImplServiceTrv_StatutEleve.h"
#include "services/structure/ImplServiceTrv_SousFamille.h"
#include "services/structure/ImplServiceTrv_SousMatiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/structure/TableTrv_SousFamille.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace ServicesPetitesTablesReferenceTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using namespace ResultatsServicesEssai;
using V = std::vector<std::string>;

const char16_t cArticleParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The journal with the whole records left out (their number kept): the
// record's effect is checked on the row.
V Abrege(const V& AJournal) {
  V abrege;
  for (const std::string& ligne : AJournal) {
    const bool record = ligne.find(",{") != std::string::npos;
    abrege.push_back(record ? ligne.substr(0, ligne.find(',')) + ",...)" : ligne);
  }
  return abrege;
}

// ---- the doubles' actions: what the called service would do to the rows

using TEffet = std::function<void(void* const*)>;

// "<X>Tableau(rows, value, option): IResultat": AEcrire (record, value) on
// each row, written through the table.
template <class T>
TEffet ChampTableau(TXiClientServeur<T>* ATable, std::function<void(T&, uint32_t)> AEcrire) {
  return [=](void* const* A) {
    const uint32_t valeur = ArgumentService<uint32_t>(A, 2);
    for (const uint32_t numero : Tableau(A, 1)) Changer(*ATable, numero, [&](T& ARecord) { AEcrire(ARecord, valeur); });
  };
}

// "SupprimerTableau(rows, option): IResultat": the rows deleted.
TEffet SuppressionTableau(TXiClientServeur_* ATable) {
  return [=](void* const* A) {
    for (const uint32_t numero : Tableau(A, 1)) ASSERT_TRUE(ATable->Supprimer(numero));
  };
}

// "Supprimer(row)": the row deleted.
TEffet Suppression(TXiClientServeur_* ATable) {
  return [=](void* const* A) { ASSERT_TRUE(ATable->Supprimer(ArgumentService<uint32_t>(A, 0))); };
}

// "Modifier(row, record)" / "ModifierSurModele(row, record)": the record
// written.
template <class T>
TEffet Reecriture(TXiClientServeur<T>* ATable) {
  return [=](void* const* A) {
    T record = ArgumentService<T>(A, 1);
    ASSERT_TRUE(ATable->Modifier(ArgumentService<uint32_t>(A, 0), record));
  };
}

class PetitesTables : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    Situations = CreerService<TServiceSituation>(liste, &Base(), B.NetBase());
    StatutsEleve = CreerService<TServiceStatutEleve>(liste, &Base(), B.NetBase());
    Statuts = CreerService<TServiceStatut>(liste, &Base(), B.NetBase());
    Specialites = CreerService<TServiceSpecialite>(liste, &Base(), B.NetBase());
    SousMatieres = CreerService<TServiceSousMatiere>(liste, &Base(), B.NetBase());
    SousFamilles = CreerService<TServiceSousFamille>(liste, &Base(), B.NetBase());
    Simulations = CreerService<TServiceSimulation>(liste, &Base(), B.NetBase());
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  // A double of the described service with the effect of each named
  // method, the others journaled only.
  void Simuler(const TDescriptionService& ADescription, std::vector<std::pair<const char16_t*, TEffet>> AEffets) {
    D.Simuler(ADescription, [&ADescription, AEffets](int32_t ASlot, void* const* A) {
      for (const auto& [nom, effet] : AEffets)
        if (Methode(ADescription, ASlot, nom)) effet(A);
    });
  }
  void EchouerAuAppel(int32_t AAppel) {
    D.EchouerAuAppel(AAppel, [] { throw Exception(u"refusé"); });
  }
  // Each of the AAppels calls of ASupprimer raising in turn: the calls
  // before it had done their part, which is undone; then no call at all
  // for a number without row, nor for 0.
  void VerifierAnnulations(int32_t AAppels, const std::function<void(uint32_t)>& ASupprimer, uint32_t ANumero) {
    const std::string avant = B.EtatComplet();
    for (int32_t appel = 1; appel <= AAppels; ++appel) {
      const int32_t deja = D.NombreAppels();
      EchouerAuAppel(deja + appel);
      EXPECT_EQ(MessageDe([&] { ASupprimer(ANumero); }), u"refusé") << appel;
      EXPECT_EQ(D.NombreAppels(), deja + appel) << appel;
      EXPECT_EQ(B.EtatComplet(), avant) << appel;
    }
    EchouerAuAppel(0);
    const int32_t deja = D.NombreAppels();
    EXPECT_THROW(ASupprimer(0), EExceptionArticleInexistant);
    EXPECT_THROW(ASupprimer(999), EExceptionArticleInexistant);
    EXPECT_EQ(D.NombreAppels(), deja);
    EXPECT_EQ(B.EtatComplet(), avant);
  }
  // The journal's lines from the call of rank ADepuis (from 0).
  V JournalDepuis(int32_t ADepuis) const { return V(D.Journal().begin() + ADepuis, D.Journal().end()); }

  // ---- rows
  uint32_t Situation(const Chaine& ALibelle) {
    return CreerLigne<TypeSituation>(*Base().XiSituation(), [&](TypeSituation& S) { S.LibelleLong = ALibelle; });
  }
  uint32_t Responsable(const Chaine& ANom, uint32_t ASituation) {
    return CreerLigne<TypeResponsable>(*Base().XiResponsable(), [&](TypeResponsable& R) {
      R.Nom = ANom;
      R.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".resp");
      R.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".resp.ent");
      R.NumeroSituation = ASituation;
    });
  }
  uint32_t ResponsableGEP(const Chaine& ANom, uint32_t ASituation) {
    return CreerLigne<TypeResponsableGEP>(*Base().XiResponsableGEP(), [&](TypeResponsableGEP& R) {
      R.Nom = ANom;
      R.NumeroSituation = ASituation;
    });
  }
  uint32_t StatutEleve(const Chaine& ALibelle) {
    return CreerLigne<TypeStatutEleve>(*Base().XiStatutEleve(), [&](TypeStatutEleve& S) { S.LibelleLong = ALibelle; });
  }
  uint32_t Eleve(const Chaine& ANom, uint32_t AActif, uint32_t APrecedent) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    Changer(*Base().XiEleve(), eleve, [&](TypeEleve& E) {
      E.ScolariteActive.NumeroStatutEleve = AActif;
      E.ScolaritePrecedente.NumeroStatutEleve = APrecedent;
    });
    return eleve;
  }
  uint32_t EleveGEP(const Chaine& ANom, uint32_t AStatut) {
    TBaseXiTrv& base = Base();
    if (EtablissementBase == 0) {
      const uint32_t entete = CreerLigne<TypeEnteteCP>(*base.XiEntete(), [](auto&) {});
      const uint32_t etablissement =
          CreerLigne<TypeEtablissement>(*base.XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Base"; });
      EtablissementBase = CreerLigne<TypeEtablissementBase>(*base.XiEtablissementBase(), [&](auto& E) {
        E.Rang = Et_Secondaire;
        E.NumeroEnteteParDefaut = entete;
        E.NumeroEtablissement = etablissement;
      });
      RegimeSortie = CreerLigne<TypeRegimeSortie>(*base.XiRegimeSortie(), [](auto& R) { R.Code = u"GEP"; });
    }
    return CreerLigne<TypeEleveGEP>(*base.XiEleveGEP(), [&](TypeEleveGEP& E) {
      E.Nom = ANom;
      E.Prenom = u"Yann";
      E.NumeroNational = u"NN" + ANom;
      E.InfoAnneeEnCours.NumeroStatutEleve = AStatut;
      E.InfoAnneeEnCours.NumeroRegimeSortie = RegimeSortie;
      E.NumeroEtablissementBase = EtablissementBase;
    });
  }
  uint32_t Statut(const Chaine& ALibelle, TypeOrigineCreationStatutProfesseur AOrigine) {
    return CreerLigne<TypeStatut>(*Base().XiStatut(), [&](TypeStatut& S) {
      S.Libelle = ALibelle;
      S.OrigineCreation = AOrigine;
    });
  }
  // The first teacher made whole; the next ones share its authorisation
  // and preferred subject, with logins and constraints of their own.
  uint32_t Professeur(const Chaine& ANom, uint32_t AStatut) {
    TXiProfesseur& professeurs = *Base().XiProfesseur();
    if (PremierProfesseur == 0) {
      PremierProfesseur = B.CreerProfesseur(ANom);
      Changer(professeurs, PremierProfesseur, [&](TypeProfesseur& P) { P.NumeroStatut = AStatut; });
      return PremierProfesseur;
    }
    TypeProfesseur professeur = Lire(professeurs, PremierProfesseur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    professeur.NumeroContraintes =
        CreerLigne<TypeContraintesProfesseur>(*Base().XiContraintesProfesseur(), [](auto&) {});
    professeur.NumeroStatut = AStatut;
    const uint32_t numero = professeurs.Creer(professeur);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Orientation(const Chaine& ALibelle) {
    TypeOrientation orientation{};
    orientation.Libelle = ALibelle;
    return LigneBrute(*Base().XiOrientation(), orientation);
  }
  uint32_t Specialite(const Chaine& ALibelle, uint32_t AOrientation) {
    TypeSpecialite specialite{};
    specialite.Libelle = ALibelle;
    specialite.NumeroOrientation = AOrientation;
    return LigneBrute(*Base().XiSpecialite(), specialite);
  }
  uint32_t Matiere(const Chaine& ALibelle) {
    TypeMatiere matiere;
    Base().XiMatiere()->InitialiserArticle(matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle.empty() ? Chaine(u"VIDE") : ALibelle;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  uint32_t SousMatiere(uint32_t AMatiere, const Chaine& ALibelle) {
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = AMatiere;
    sousMatiere.Libelle = ALibelle;
    return LigneBrute(*Base().XiSousMatiere(), sousMatiere);
  }
  uint32_t ServiceDe(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur) {
    TypeService service;
    Base().XiService()->InitialiserArticle(service);
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = AProfesseur;
    return LigneBrute(*Base().XiService(), service);
  }
  uint32_t Famille(const Chaine& ANom) {
    TypeFamille famille{};
    famille.Nom = ANom;
    return LigneBrute(*Base().XiFamille(), famille);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TServiceSituation* Situations = nullptr;
  TServiceStatutEleve* StatutsEleve = nullptr;
  TServiceStatut* Statuts = nullptr;
  TServiceSpecialite* Specialites = nullptr;
  TServiceSousMatiere* SousMatieres = nullptr;
  TServiceSousFamille* SousFamilles = nullptr;
  TServiceSimulation* Simulations = nullptr;
  uint32_t EtablissementBase = 0;
  uint32_t RegimeSortie = 0;
  uint32_t PremierProfesseur = 0;
};

// ---- registration

TEST_F(PetitesTables, ChaqueServiceEnregistreSousSonGuidAvecLeMasqueDix) {
  const std::vector<std::pair<TGUID, TServiceLocal*>> services = {
      {IServiceSituation::IID, Situations},     {IServiceStatutEleve::IID, StatutsEleve},
      {IServiceStatut::IID, Statuts},           {IServiceSpecialite::IID, Specialites},
      {IServiceSousMatiere::IID, SousMatieres}, {IServiceSousFamille::IID, SousFamilles},
      {IServiceSimulation::IID, Simulations},
  };
  for (size_t i = 0; i < services.size(); ++i) {
    const IPtr<IProxyServiceInvocable> proxy =
        Supports<IProxyServiceInvocable>(B.Liste()->Proxy(services[i].first).get());
    ASSERT_TRUE(proxy) << i;
    EXPECT_EQ(proxy->GetTypesClient(), 10) << i;
  }
  // A local caller receives the service object itself.
  EXPECT_EQ(ServicesInvocables::Service<IServiceSituation>(B.Liste()).get(),
            static_cast<IServiceSituation*>(Situations));
  EXPECT_EQ(ServicesInvocables::Service<IServiceStatut>(B.Liste()).get(), static_cast<IServiceStatut*>(Statuts));
  EXPECT_EQ(ServicesInvocables::Service<IServiceSousMatiere>(B.Liste()).get(),
            static_cast<IServiceSousMatiere*>(SousMatieres));
}

// ---- family situations and pupils' statuses: creations and labels

TEST_F(PetitesTables, SituationsEtStatutsDElevesCreesEtRenommesSansControle) {
  uint32_t situation = 0;
  Situations->Creer(u"Marié", u"MAR", situation);
  TypeSituation s = Lire(*Base().XiSituation(), situation);
  EXPECT_EQ(s.LibelleLong, u"Marié");
  EXPECT_EQ(s.LibelleCourt, u"MAR");
  EXPECT_NE(s.Ident, 0u);
  TypeSituation modele{0, u"Veuf", u"VEU", u"5"};
  uint32_t surModele = 0;
  Situations->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(*Base().XiSituation(), surModele).CodeSconet, u"5");
  EXPECT_NE(modele.Ident, 0u);

  // The pupils' status takes its long label only.
  TypeStatutEleve defauts;
  Base().XiStatutEleve()->InitialiserArticle(defauts);
  uint32_t statut = 0;
  StatutsEleve->Creer(u"Scolaire", statut);
  TypeStatutEleve e = Lire(*Base().XiStatutEleve(), statut);
  EXPECT_EQ(e.LibelleLong, u"Scolaire");
  EXPECT_EQ(e.LibelleCourt, defauts.LibelleCourt);
  EXPECT_EQ(e.CodeSconet, defauts.CodeSconet);

  struct Cas {
    const char* nom;
    std::function<void(uint32_t)> modifier;
    std::function<Chaine()> lu;
    uint32_t numero;
  };
  const Cas cas[] = {
      {"Situation.ModifierLibelleLong", [&](uint32_t X) { Situations->ModifierLibelleLong(X, u"Mariée"); },
       [&] { return Lire(*Base().XiSituation(), situation).LibelleLong; }, situation},
      {"Situation.ModifierLibelleCourt", [&](uint32_t X) { Situations->ModifierLibelleCourt(X, u"MRE"); },
       [&] { return Lire(*Base().XiSituation(), situation).LibelleCourt; }, situation},
      {"Situation.ModifierCodeSconet", [&](uint32_t X) { Situations->ModifierCodeSconet(X, u"2"); },
       [&] { return Lire(*Base().XiSituation(), situation).CodeSconet; }, situation},
      {"StatutEleve.ModifierLibelleLong", [&](uint32_t X) { StatutsEleve->ModifierLibelleLong(X, u"Apprenti"); },
       [&] { return Lire(*Base().XiStatutEleve(), statut).LibelleLong; }, statut},
      {"StatutEleve.ModifierLibelleCourt", [&](uint32_t X) { StatutsEleve->ModifierLibelleCourt(X, u"APP"); },
       [&] { return Lire(*Base().XiStatutEleve(), statut).LibelleCourt; }, statut},
      {"StatutEleve.ModifierCodeSconet", [&](uint32_t X) { StatutsEleve->ModifierCodeSconet(X, u"AP"); },
       [&] { return Lire(*Base().XiStatutEleve(), statut).CodeSconet; }, statut},
  };
  const Chaine attendus[] = {u"Mariée", u"MRE", u"2", u"Apprenti", u"APP", u"AP"};
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    c.modifier(c.numero);
    EXPECT_EQ(c.lu(), attendus[i]) << c.nom;
    const std::string etat = B.EtatComplet();
    EXPECT_THROW(c.modifier(0), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW(c.modifier(999), EExceptionArticleInexistant) << c.nom;
    EXPECT_EQ(B.EtatComplet(), etat) << c.nom;
  }
  EXPECT_EQ(Lire(*Base().XiSituation(), situation).Ident, s.Ident);
  EXPECT_EQ(Lire(*Base().XiStatutEleve(), statut).Ident, e.Ident);
  // The tables' unique long labels refuse a second row of one label.
  const std::string etat = B.EtatComplet();
  uint32_t refuse = 0;
  EXPECT_THROW(Situations->Creer(u"Mariée", u"", refuse), Exception);
  EXPECT_THROW(StatutsEleve->Creer(u"Apprenti", refuse), Exception);
  EXPECT_EQ(B.EtatComplet(), etat);
}

// ---- family situations: deletion

TEST_F(PetitesTables, SituationSupprimeeLaisseSesResponsablesSansSituation) {
  TBaseXiTrv& base = Base();
  Simuler(DescriptionServiceRelationProfessionSituation,
          {{u"SupprimerTableau", SuppressionTableau(base.XiRelationProfessionSituation())}});
  Simuler(DescriptionServiceResponsable,
          {{u"ModifierSituationTableau",
            ChampTableau<TypeResponsable>(base.XiResponsable(),
                                          [](TypeResponsable& R, uint32_t V) { R.NumeroSituation = V; })}});
  Simuler(DescriptionServiceResponsableGEP,
          {{u"ModifierSituationTableau",
            ChampTableau<TypeResponsableGEP>(base.XiResponsableGEP(),
                                             [](TypeResponsableGEP& R, uint32_t V) { R.NumeroSituation = V; })}});
  const uint32_t situation = Situation(u"Marié");
  const uint32_t autre = Situation(u"Divorcé");
  const uint32_t a = Responsable(u"ALLAIN", situation);
  const uint32_t b = Responsable(u"BRIAND", situation);
  const uint32_t c = Responsable(u"CADIOU", autre);
  const uint32_t g = ResponsableGEP(u"GUEGUEN", situation);
  const uint32_t lien =
      LigneBrute(*base.XiRelationProfessionSituation(), TypeRelationProfessionSituation{0, 0, situation});
  LigneBrute(*base.XiRelationProfessionSituation(), TypeRelationProfessionSituation{0, 0, autre});

  VerifierAnnulations(
      3, [&](uint32_t X) { Situations->Supprimer(X); }, situation);

  const int32_t depuis = D.NombreAppels();
  Situations->Supprimer(situation);
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceRelationProfessionSituation.SupprimerTableau(" + Liste({lien}) + ",0)",
                                      "IServiceResponsable.ModifierSituationTableau(" + Liste({a, b}) + ",0,0)",
                                      "IServiceResponsableGEP.ModifierSituationTableau(" + Liste({g}) + ",0,0)"}));
  EXPECT_FALSE(base.XiSituation()->ArticleExiste(situation));
  EXPECT_EQ(Lire(*base.XiResponsable(), a).NumeroSituation, 0u);
  EXPECT_EQ(Lire(*base.XiResponsable(), b).NumeroSituation, 0u);
  EXPECT_EQ(Lire(*base.XiResponsable(), c).NumeroSituation, autre);
  EXPECT_EQ(Lire(*base.XiResponsableGEP(), g).NumeroSituation, 0u);
  EXPECT_FALSE(base.XiRelationProfessionSituation()->ArticleExiste(lien));
  EXPECT_EQ(base.XiRelationProfessionSituation()->NbArticles(), 1);

  // A situation nobody names: the three services are called all the same,
  // with no row.
  const uint32_t personne = Situation(u"Célibataire");
  const int32_t seule = D.NombreAppels();
  Situations->Supprimer(personne);
  EXPECT_EQ(JournalDepuis(seule), (V{"IServiceRelationProfessionSituation.SupprimerTableau([],0)",
                                     "IServiceResponsable.ModifierSituationTableau([],0,0)",
                                     "IServiceResponsableGEP.ModifierSituationTableau([],0,0)"}));
}

// ---- pupils' statuses: deletion

TEST_F(PetitesTables, StatutDElevesSupprimeOteAuxElevesEtAuxElevesImportes) {
  CreerService<TServiceEleve>(B.Liste(), &Base(), B.NetBase());
  CreerService<TServiceEleveGEPDirect>(B.Liste(), &Base(), B.NetBase());
  TBaseXiTrv& base = Base();
  const uint32_t statut = StatutEleve(u"Scolaire");
  const uint32_t autre = StatutEleve(u"Apprenti");
  const uint32_t actif = Eleve(u"ANDRE", statut, autre);
  const uint32_t precedent = Eleve(u"BERNARD", autre, statut);
  const uint32_t tiers = Eleve(u"CAMUS", autre, autre);
  const uint32_t g = EleveGEP(u"GUEGUEN", statut);
  const uint32_t h = EleveGEP(u"HERVE", autre);
  const TypeEleveGEP importeAvant = Lire(*base.XiEleveGEP(), g);

  StatutsEleve->Supprimer(statut);

  EXPECT_FALSE(base.XiStatutEleve()->ArticleExiste(statut));
  EXPECT_EQ(Lire(*base.XiEleve(), actif).ScolariteActive.NumeroStatutEleve, 0u);
  EXPECT_EQ(Lire(*base.XiEleve(), actif).ScolaritePrecedente.NumeroStatutEleve, autre);
  EXPECT_EQ(Lire(*base.XiEleve(), precedent).ScolariteActive.NumeroStatutEleve, autre);
  EXPECT_EQ(Lire(*base.XiEleve(), precedent).ScolaritePrecedente.NumeroStatutEleve, 0u);
  EXPECT_EQ(Lire(*base.XiEleve(), tiers).ScolariteActive.NumeroStatutEleve, autre);
  // The import pupil lost the status and nothing else.
  TypeEleveGEP attendu = importeAvant;
  attendu.InfoAnneeEnCours.NumeroStatutEleve = 0;
  const TypeEleveGEP importeApres = Lire(*base.XiEleveGEP(), g);
  EXPECT_EQ(TDoublesServices::Valeur(&importeApres, &TypeInfo_TypeEleveGEP),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeEleveGEP));
  EXPECT_EQ(Lire(*base.XiEleveGEP(), h).InfoAnneeEnCours.NumeroStatutEleve, autre);
}

TEST_F(PetitesTables, SuppressionDUnStatutDElevesJournalEtAnnulations) {
  TBaseXiTrv& base = Base();
  Simuler(DescriptionServiceEleve,
          {{u"ModifierStatutEleveScolariteActiveTableau",
            ChampTableau<TypeEleve>(base.XiEleve(),
                                    [](TypeEleve& E, uint32_t V) { E.ScolariteActive.NumeroStatutEleve = V; })},
           {u"ModifierStatutEleveScolaritePrecedenteTableau",
            ChampTableau<TypeEleve>(base.XiEleve(),
                                    [](TypeEleve& E, uint32_t V) { E.ScolaritePrecedente.NumeroStatutEleve = V; })}});
  Simuler(DescriptionServiceEleveGEPDirect, {{u"ModifierSurModele", Reecriture(base.XiEleveGEP())}});
  const uint32_t statut = StatutEleve(u"Scolaire");
  const uint32_t a = Eleve(u"ANDRE", statut, 0);
  const uint32_t b = Eleve(u"BERNARD", statut, statut);
  const uint32_t g = EleveGEP(u"GUEGUEN", statut);
  const uint32_t h = EleveGEP(u"HERVE", statut);

  VerifierAnnulations(
      4, [&](uint32_t X) { StatutsEleve->Supprimer(X); }, statut);

  const int32_t depuis = D.NombreAppels();
  StatutsEleve->Supprimer(statut);
  EXPECT_EQ(Abrege(JournalDepuis(depuis)),
            (V{"IServiceEleve.ModifierStatutEleveScolariteActiveTableau(" + Liste({a, b}) + ",0,0)",
               "IServiceEleve.ModifierStatutEleveScolaritePrecedenteTableau(" + Liste({b}) + ",0,0)",
               "IServiceEleveGEPDirect.ModifierSurModele(" + N(g) + ",...)",
               "IServiceEleveGEPDirect.ModifierSurModele(" + N(h) + ",...)"}));
  EXPECT_FALSE(base.XiStatutEleve()->ArticleExiste(statut));
}

// ---- teachers' statuses

TEST_F(PetitesTables, LesStatutsIntegresRefusentToutChangement) {
  const uint32_t provisoire = Statut(u"Provisoire", OCST_Pre_Provisoire);
  const uint32_t definitif = Statut(u"Définitif", OCST_Pre_Definitif);
  D.Simuler(DescriptionServiceProfesseur);
  const std::string avant = B.EtatComplet();
  for (const uint32_t integre : {provisoire, definitif}) {
    struct Cas {
      const char* nom;
      std::function<void()> appel;
    };
    const Cas cas[] = {
        {"ModifierLibelle", [&] { Statuts->ModifierLibelle(integre, u"Autre"); }},
        {"ModifierStatut", [&] { Statuts->ModifierStatut(integre, STP_Aucun); }},
        {"Supprimer", [&] { Statuts->Supprimer(integre); }},
    };
    for (const Cas& c : cas) {
      try {
        c.appel();
        ADD_FAILURE() << c.nom << " : aucune exception";
      } catch (EResultat& e) {
        EXPECT_EQ(e.Message(), cArticleParDefaut) << c.nom;
        EXPECT_EQ(e.GetResultat()->GetMessage(), cArticleParDefaut) << c.nom;
      }
      EXPECT_EQ(B.EtatComplet(), avant) << c.nom;
    }
  }
  // Nothing was asked of the teachers' service.
  EXPECT_EQ(D.NombreAppels(), 0);
  EXPECT_THROW(Statuts->ModifierLibelle(0, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(Statuts->ModifierStatut(999, STP_Aucun), EExceptionArticleInexistant);
  EXPECT_THROW(Statuts->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(PetitesTables, StatutsDeProfesseursCreesEtModifies) {
  uint32_t integre = 0;
  Statuts->Creer(u"Titulaire", STP_Definitif, OCST_Pre_Definitif, integre);
  TypeStatut lu = Lire(*Base().XiStatut(), integre);
  EXPECT_EQ(lu.Libelle, u"Titulaire");
  EXPECT_EQ(lu.Statut, STP_Definitif);
  EXPECT_EQ(lu.OrigineCreation, OCST_Pre_Definitif);
  EXPECT_EQ(Base().XiStatut()->GetStatutDefinitif(), integre);
  uint32_t vacataire = 0;
  Statuts->Creer(u"Vacataire", STP_Provisoire, OCST_Utilisateur, vacataire);
  Statuts->ModifierLibelle(vacataire, u"Contractuel");
  Statuts->ModifierStatut(vacataire, STP_Aucun);
  lu = Lire(*Base().XiStatut(), vacataire);
  EXPECT_EQ(lu.Libelle, u"Contractuel");
  EXPECT_EQ(lu.Statut, STP_Aucun);
  EXPECT_EQ(lu.OrigineCreation, OCST_Utilisateur);
  TypeStatut modele{0, OCST_Utilisateur, u"Stagiaire", STP_Provisoire};
  uint32_t surModele = 0;
  Statuts->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(*Base().XiStatut(), surModele).Libelle, u"Stagiaire");
  EXPECT_EQ(Lire(*Base().XiStatut(), surModele).Ident, modele.Ident);
}

TEST_F(PetitesTables, StatutDeProfesseursSupprimeDonneLeStatutDefinitifIntegre) {
  TBaseXiTrv& base = Base();
  Simuler(
      DescriptionServiceProfesseur,
      {{u"ModifierStatutTableau",
        ChampTableau<TypeProfesseur>(base.XiProfesseur(), [](TypeProfesseur& P, uint32_t V) { P.NumeroStatut = V; })}});
  const uint32_t definitif = Statut(u"Définitif", OCST_Pre_Definitif);
  const uint32_t vacataire = Statut(u"Vacataire", OCST_Utilisateur);
  const uint32_t p = Professeur(u"PRIGENT", vacataire);
  const uint32_t q = Professeur(u"QUERE", vacataire);
  const uint32_t r = Professeur(u"RIOU", definitif);

  VerifierAnnulations(
      1, [&](uint32_t X) { Statuts->Supprimer(X); }, vacataire);

  const int32_t depuis = D.NombreAppels();
  Statuts->Supprimer(vacataire);
  EXPECT_EQ(JournalDepuis(depuis),
            (V{"IServiceProfesseur.ModifierStatutTableau(" + Liste({p, q}) + "," + N(definitif) + ",0)"}));
  EXPECT_FALSE(base.XiStatut()->ArticleExiste(vacataire));
  EXPECT_EQ(Lire(*base.XiProfesseur(), p).NumeroStatut, definitif);
  EXPECT_EQ(Lire(*base.XiProfesseur(), q).NumeroStatut, definitif);
  EXPECT_EQ(Lire(*base.XiProfesseur(), r).NumeroStatut, definitif);
  // The definitive status stays refused.
  EXPECT_THROW(Statuts->Supprimer(definitif), EResultat);

  // A base without the built-in definitive status: the teachers are asked
  // to take none, which their table refuses (a teacher always has a
  // status), so the deletion is undone whole.
  const uint32_t autre = Statut(u"Autre", OCST_Utilisateur);
  Changer(*base.XiProfesseur(), r, [&](TypeProfesseur& P) { P.NumeroStatut = autre; });
  Changer(*base.XiStatut(), definitif, [](TypeStatut& S) { S.OrigineCreation = OCST_Utilisateur; });
  ASSERT_EQ(base.XiStatut()->GetStatutDefinitif(), 0u);
  const std::string avant = B.EtatComplet();
  const int32_t sans = D.NombreAppels();
  EXPECT_THROW(Statuts->Supprimer(autre), EExceptionReferencementInvalide);
  EXPECT_EQ(JournalDepuis(sans), (V{"IServiceProfesseur.ModifierStatutTableau(" + Liste({r}) + ",0,0)"}));
  EXPECT_EQ(B.EtatComplet(), avant);
  // With no teacher, the status goes.
  Changer(*base.XiProfesseur(), r, [&](TypeProfesseur& P) { P.NumeroStatut = definitif; });
  Statuts->Supprimer(autre);
  EXPECT_FALSE(base.XiStatut()->ArticleExiste(autre));
}

// ---- specialities

TEST_F(PetitesTables, SpecialiteCreeeDansUneOrientationExistanteEtModifieeSurModele) {
  const uint32_t orientation = Orientation(u"Seconde générale");
  const std::string avant = B.EtatComplet();
  uint32_t cree = 0;
  EXPECT_THROW(Specialites->Creer(u"Arts", 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Specialites->Creer(u"Arts", 999, cree), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  Specialites->Creer(u"Arts", orientation, cree);
  const TypeSpecialite stocke = Lire(*Base().XiSpecialite(), cree);
  EXPECT_EQ(stocke.Libelle, u"Arts");
  EXPECT_EQ(stocke.NumeroOrientation, orientation);

  // A record carrying another ident: the stored one kept and handed back.
  TypeSpecialite record = stocke;
  record.Ident = stocke.Ident + 100;
  record.Libelle = u"Arts plastiques";
  record.CodeSpecialite = u"AP";
  Specialites->Modifier(cree, record);
  EXPECT_EQ(record.Ident, stocke.Ident);
  const TypeSpecialite apres = Lire(*Base().XiSpecialite(), cree);
  EXPECT_EQ(apres.Ident, stocke.Ident);
  EXPECT_EQ(apres.Libelle, u"Arts plastiques");
  EXPECT_EQ(apres.CodeSpecialite, u"AP");
  EXPECT_THROW(Specialites->Modifier(999, record), EExceptionArticleInexistant);

  TypeSpecialite modele{0, u"Musique", orientation, 0, u"MU"};
  uint32_t surModele = 0;
  Specialites->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(*Base().XiSpecialite(), surModele).CodeSpecialite, u"MU");
}

TEST_F(PetitesTables, SpecialiteSupprimeeAvecSesLiensEtSansLesVoeux) {
  TBaseXiTrv& base = Base();
  Simuler(DescriptionServiceRelationSpecialiteOption, {{u"Supprimer", Suppression(base.XiRelationSpecialiteOption())}});
  Simuler(DescriptionServiceRelationSpecialiteEtablissement,
          {{u"Supprimer", Suppression(base.XiRelationSpecialiteEtablissement())}});
  Simuler(DescriptionServiceOrientationEleve, {{u"Modifier", Reecriture(base.XiOrientationEleve())}});
  const uint32_t orientation = Orientation(u"Seconde générale");
  const uint32_t specialite = Specialite(u"Arts", orientation);
  const uint32_t autre = Specialite(u"Musique", orientation);
  const auto option = [&](const Chaine& ANom) {
    TypeOption o{};
    o.Option1 = ANom;
    return LigneBrute(*base.XiOption(), o);
  };
  const uint32_t o1 =
      LigneBrute(*base.XiRelationSpecialiteOption(), TypeRelationSpecialiteOption{0, specialite, option(u"Dessin")});
  const uint32_t o2 =
      LigneBrute(*base.XiRelationSpecialiteOption(), TypeRelationSpecialiteOption{0, specialite, option(u"Peinture")});
  LigneBrute(*base.XiRelationSpecialiteOption(), TypeRelationSpecialiteOption{0, autre, option(u"Chant")});
  const uint32_t etablissement =
      CreerLigne<TypeEtablissement>(*base.XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Lycée"; });
  const uint32_t e1 = LigneBrute(*base.XiRelationSpecialiteEtablissement(),
                                 TypeRelationSpecialiteEtablissement{0, specialite, etablissement});
  const auto voeu = [&](const Chaine& ANom, uint32_t ASpecialite) {
    TypeOrientationEleve ligne;
    base.XiOrientationEleve()->InitialiserArticle(ligne);
    ligne.NumeroEleve = B.CreerEleve(ANom, 0);
    ligne.Ordre = 1;
    ligne.NumeroOrientation = orientation;
    ligne.NumeroSpecialite = ASpecialite;
    ligne.Commentaire = u"Vœu de " + ANom;
    const uint32_t numero = base.XiOrientationEleve()->Creer(ligne);
    EXPECT_NE(numero, 0u);
    return numero;
  };
  const uint32_t w = voeu(u"ANDRE", specialite);
  const uint32_t x = voeu(u"BERNARD", autre);
  const TypeOrientationEleve voeuAvant = Lire(*base.XiOrientationEleve(), w);

  VerifierAnnulations(
      4, [&](uint32_t X) { Specialites->Supprimer(X); }, specialite);

  const int32_t depuis = D.NombreAppels();
  Specialites->Supprimer(specialite);
  EXPECT_EQ(Abrege(JournalDepuis(depuis)), (V{"IServiceRelationSpecialiteOption.Supprimer(" + N(o1) + ")",
                                              "IServiceRelationSpecialiteOption.Supprimer(" + N(o2) + ")",
                                              "IServiceRelationSpecialiteEtablissement.Supprimer(" + N(e1) + ")",
                                              "IServiceOrientationEleve.Modifier(" + N(w) + ",...)"}));
  EXPECT_FALSE(base.XiSpecialite()->ArticleExiste(specialite));
  EXPECT_EQ(base.XiRelationSpecialiteOption()->NbArticles(), 1);
  EXPECT_EQ(base.XiRelationSpecialiteEtablissement()->NbArticles(), 0);
  // The wish lost the speciality and nothing else.
  TypeOrientationEleve attendu = voeuAvant;
  attendu.NumeroSpecialite = 0;
  const TypeOrientationEleve voeuApres = Lire(*base.XiOrientationEleve(), w);
  EXPECT_EQ(TDoublesServices::Valeur(&voeuApres, &TypeInfo_TypeOrientationEleve),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeOrientationEleve));
  EXPECT_EQ(Lire(*base.XiOrientationEleve(), x).NumeroSpecialite, autre);

  // A speciality nothing names: no service is called.
  const int32_t seule = D.NombreAppels();
  Specialites->Supprimer(Specialite(u"Théâtre", orientation));
  EXPECT_EQ(D.NombreAppels(), seule);
}

// ---- sub-subjects

TEST_F(PetitesTables, SousMatiereDeSaMatiereCreeeUneFois) {
  const uint32_t anglais = Matiere(u"Anglais");
  const uint32_t sansLibelle = Matiere(u"");
  uint32_t premiere = 7;
  SousMatieres->CreerDeMatiere(anglais, premiere);
  ASSERT_NE(premiere, 0u);
  TypeSousMatiere lu = Lire(*Base().XiSousMatiere(), premiere);
  EXPECT_EQ(lu.Libelle, u"Anglais");
  EXPECT_EQ(lu.NumeroMatiereMere, anglais);
  uint32_t seconde = 0;
  SousMatieres->CreerDeMatiere(anglais, seconde);
  EXPECT_EQ(seconde, premiere);
  EXPECT_EQ(Base().XiSousMatiere()->NbArticles(), 1);
  // A subject without label gives none; a missing subject raises.
  uint32_t vide = 7;
  SousMatieres->CreerDeMatiere(sansLibelle, vide);
  EXPECT_EQ(vide, 0u);
  EXPECT_EQ(Base().XiSousMatiere()->NbArticles(), 1);
  EXPECT_THROW(SousMatieres->CreerDeMatiere(999, vide), EExceptionArticleInexistant);
  EXPECT_THROW(SousMatieres->CreerDeMatiere(0, vide), EExceptionArticleInexistant);

  // Creer checks the subject first.
  const std::string avant = B.EtatComplet();
  uint32_t cree = 0;
  EXPECT_THROW(SousMatieres->Creer(0, u"Oral", cree), EExceptionArticleInexistant);
  EXPECT_THROW(SousMatieres->Creer(999, u"Oral", cree), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  SousMatieres->Creer(anglais, u"Oral", cree);
  EXPECT_EQ(Lire(*Base().XiSousMatiere(), cree).Libelle, u"Oral");
  // The subject's key refuses a second sub-subject of one label.
  EXPECT_THROW(SousMatieres->Creer(anglais, u"Oral", cree), Exception);

  SousMatieres->ModifierLibelle(cree, u"Expression orale");
  EXPECT_EQ(Lire(*Base().XiSousMatiere(), cree).Libelle, u"Expression orale");
  EXPECT_THROW(SousMatieres->ModifierLibelle(999, u"X"), EExceptionArticleInexistant);
  TypeSousMatiere record = Lire(*Base().XiSousMatiere(), cree);
  const uint32_t ident = record.Ident;
  record.Ident = ident + 50;
  record.Libelle = u"Écrit";
  SousMatieres->Modifier(cree, record);
  EXPECT_EQ(record.Ident, ident);
  EXPECT_EQ(Lire(*Base().XiSousMatiere(), cree).Libelle, u"Écrit");
  EXPECT_EQ(Lire(*Base().XiSousMatiere(), cree).Ident, ident);
  TypeSousMatiere modele{0, anglais, u"Compréhension"};
  uint32_t surModele = 0;
  SousMatieres->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(*Base().XiSousMatiere(), surModele).Libelle, u"Compréhension");
}

TEST_F(PetitesTables, SousMatiereSupprimeeAvecSesServices) {
  TBaseXiTrv& base = Base();
  Simuler(DescriptionServiceService, {{u"SupprimerTableau", SuppressionTableau(base.XiService())}});
  const uint32_t anglais = Matiere(u"Anglais");
  const uint32_t oral = SousMatiere(anglais, u"Oral");
  const uint32_t ecrit = SousMatiere(anglais, u"Écrit");
  const uint32_t professeur = B.CreerProfesseur(u"PRIGENT");
  const uint32_t s1 = ServiceDe(GS_SousMatiere, oral, professeur);
  const uint32_t s2 = ServiceDe(GS_SousMatiere, oral, 0);
  ServiceDe(GS_SousMatiere, ecrit, professeur);
  // A subject service whose subject number happens to equal the
  // sub-subject's is none of its services.
  const uint32_t homonyme = ServiceDe(GS_Matiere, oral, professeur);

  VerifierAnnulations(
      1, [&](uint32_t X) { SousMatieres->Supprimer(X); }, oral);

  const int32_t depuis = D.NombreAppels();
  SousMatieres->Supprimer(oral);
  // In the order of the services' key (the one without teacher first).
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceService.SupprimerTableau(" + Liste({s2, s1}) + ",0)"}));
  EXPECT_FALSE(base.XiSousMatiere()->ArticleExiste(oral));
  EXPECT_TRUE(base.XiService()->ArticleExiste(homonyme));
  EXPECT_EQ(base.XiService()->NbArticles(), 2);
}

// ---- sub-families

TEST_F(PetitesTables, SousFamilleCreeeRenommeeEtSupprimeeAvecSesLiens) {
  TBaseXiTrv& base = Base();
  Simuler(DescriptionServiceRelationFamille, {{u"SupprimerTableau", SuppressionTableau(base.XiRelationFamille())}});
  const uint32_t famille = Famille(u"Projets");
  uint32_t sousFamille = 0;
  SousFamilles->Creer(u"Voyages", famille, sousFamille);
  TypeSousFamille lu = Lire(*base.XiSousFamille(), sousFamille);
  EXPECT_EQ(lu.Nom, u"Voyages");
  EXPECT_EQ(lu.NumeroFamille, famille);
  SousFamilles->ModifierNom(sousFamille, u"Sorties");
  EXPECT_EQ(Lire(*base.XiSousFamille(), sousFamille).Nom, u"Sorties");
  EXPECT_THROW(SousFamilles->ModifierNom(999, u"X"), EExceptionArticleInexistant);
  uint32_t autre = 0;
  SousFamilles->Creer(u"Concours", famille, autre);
  const auto lien = [&](uint32_t ASousFamille, uint32_t AElement) {
    TypeRelationFamille relation{};
    relation.NumeroElement = AElement;
    relation.NumeroFamille = famille;
    relation.NumeroSousFamille = ASousFamille;
    return LigneBrute(*base.XiRelationFamille(), relation);
  };
  const uint32_t r1 = lien(sousFamille, 1);
  const uint32_t r2 = lien(sousFamille, 2);
  lien(autre, 1);

  VerifierAnnulations(
      1, [&](uint32_t X) { SousFamilles->Supprimer(X); }, sousFamille);

  const int32_t depuis = D.NombreAppels();
  SousFamilles->Supprimer(sousFamille);
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceRelationFamille.SupprimerTableau(" + Liste({r1, r2}) + ",0)"}));
  EXPECT_FALSE(base.XiSousFamille()->ArticleExiste(sousFamille));
  EXPECT_EQ(base.XiRelationFamille()->NbArticles(), 1);
}

// ---- simulations

TEST_F(PetitesTables, SimulationCreeePourUnProfesseurOuPersonneEtSupprimeeAvecSesLiens) {
  TBaseXiTrv& base = Base();
  Simuler(DescriptionServiceCoefficientGeneral, {{u"Supprimer", Suppression(base.XiCoefficientGeneral())}});
  Simuler(DescriptionServiceRelationClasseSimulation, {{u"Supprimer", Suppression(base.XiRelationClasseSimulation())}});
  const uint32_t professeur = B.CreerProfesseur(u"PRIGENT");
  const std::string avant = B.EtatComplet();
  uint32_t simulation = 0;
  EXPECT_THROW(Simulations->Creer(999, u"Essai", simulation), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  Simulations->Creer(professeur, u"Essai", simulation);
  EXPECT_EQ(Lire(*base.XiSimulation(), simulation).NumeroProfesseur, professeur);
  uint32_t commune = 0;
  Simulations->Creer(0, u"Commune", commune);
  EXPECT_EQ(Lire(*base.XiSimulation(), commune).NumeroProfesseur, 0u);
  Simulations->ModifierLibelle(simulation, u"Essai 2");
  EXPECT_EQ(Lire(*base.XiSimulation(), simulation).Libelle, u"Essai 2");
  EXPECT_THROW(Simulations->ModifierLibelle(0, u"X"), EExceptionArticleInexistant);

  uint32_t periode = 0;
  const auto coefficient = [&](uint32_t ASimulation) {
    TypeCoefficientGeneral c{};
    c.NumeroSimulation = ASimulation;
    c.NumeroPeriodeNotation = ++periode;
    return LigneBrute(*base.XiCoefficientGeneral(), c);
  };
  const uint32_t c1 = coefficient(simulation);
  const uint32_t c2 = coefficient(simulation);
  coefficient(commune);
  const uint32_t l1 = LigneBrute(*base.XiRelationClasseSimulation(), TypeRelationClasseSimulation{0, simulation, 0});

  VerifierAnnulations(
      3, [&](uint32_t X) { Simulations->Supprimer(X); }, simulation);

  const int32_t depuis = D.NombreAppels();
  Simulations->Supprimer(simulation);
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceCoefficientGeneral.Supprimer(" + N(c1) + ")",
                                      "IServiceCoefficientGeneral.Supprimer(" + N(c2) + ")",
                                      "IServiceRelationClasseSimulation.Supprimer(" + N(l1) + ")"}));
  EXPECT_FALSE(base.XiSimulation()->ArticleExiste(simulation));
  EXPECT_EQ(base.XiCoefficientGeneral()->NbArticles(), 1);
  EXPECT_EQ(base.XiRelationClasseSimulation()->NbArticles(), 0);
}

// ---- the array deletions: specialities and simulations count, sub-families
// do not

TEST_F(PetitesTables, SuppressionsTableauComptentOuNon) {
  TBaseXiTrv& base = Base();
  const uint32_t orientation = Orientation(u"Seconde");
  const uint32_t famille = Famille(u"Projets");
  struct Cas {
    const char* nom;
    std::function<uint32_t(const Chaine&)> creer;
    std::function<IPtr<IResultat>(const std::vector<uint32_t>&, TypeOptionOperationTableau)> supprimer;
    TXiClientServeur_* table;
    int32_t reussites;
  };
  const Cas cas[] = {
      {"specialites", [&](const Chaine& L) { return Specialite(L, orientation); },
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return Specialites->SupprimerTableau(T, O);
       },
       base.XiSpecialite(), 3},
      {"simulations",
       [&](const Chaine& L) {
         uint32_t n = 0;
         Simulations->Creer(0, L, n);
         return n;
       },
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return Simulations->SupprimerTableau(T, O);
       },
       base.XiSimulation(), 3},
      {"sous-familles",
       [&](const Chaine& L) {
         uint32_t n = 0;
         SousFamilles->Creer(L, famille, n);
         return n;
       },
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return SousFamilles->SupprimerTableau(T, O);
       },
       base.XiSousFamille(), 0},
  };
  // A sub-family's deletion always calls the links' service.
  D.Simuler(DescriptionServiceRelationFamille);
  for (const Cas& c : cas) {
    const auto trois = [&] { return std::vector<uint32_t>{c.creer(u"A"), c.creer(u"B"), c.creer(u"C")}; };
    // Option 1, all done: nil.
    const std::vector<uint32_t> premiers = trois();
    EXPECT_FALSE(c.supprimer(premiers, OOT_ContinuerSiErreur)) << c.nom;
    EXPECT_EQ(c.table->NbArticles(), 0) << c.nom;
    // Option 2, all done: the partial result, its count per service.
    const IPtr<IResultat> resultat = c.supprimer(trois(), OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << c.nom;
    EXPECT_FALSE(resultat->EstErreur()) << c.nom;
    EXPECT_EQ(resultat->NombreResultats(), 0) << c.nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), c.reussites) << c.nom;
    EXPECT_EQ(c.table->NbArticles(), 0) << c.nom;
    // Option 1, the second missing: the others done, the second failed.
    std::vector<uint32_t> numeros = trois();
    const uint32_t absent = numeros[1];
    c.table->Supprimer(absent);
    const IPtr<IResultat> echec = c.supprimer(numeros, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Partiel(echec)) << c.nom;
    EXPECT_TRUE(echec->EstErreur()) << c.nom;
    EXPECT_EQ(echec->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles") << c.nom;
    EXPECT_EQ(Numeros(Partiel(echec)->NumerosEnErreur()), std::vector<uint32_t>{absent}) << c.nom;
    EXPECT_EQ(Partiel(echec)->NombreReussites(), c.reussites == 0 ? 0 : 2) << c.nom;
    EXPECT_EQ(c.table->NbArticles(), 0) << c.nom;
    // Option 0: the first done, the failure raised, the third left.
    numeros = trois();
    c.table->Supprimer(numeros[1]);
    EXPECT_THROW(c.supprimer(numeros, OOT_AnnulerSiErreur), EResultat) << c.nom;
    EXPECT_FALSE(c.table->ArticleExiste(numeros[0])) << c.nom;
    EXPECT_TRUE(c.table->ArticleExiste(numeros[2])) << c.nom;
    c.table->Supprimer(numeros[2]);
    // An empty array.
    EXPECT_FALSE(c.supprimer({}, OOT_AnnulerSiErreur)) << c.nom;
  }
}

}  // namespace ServicesPetitesTablesReferenceTest

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/HookXi.h"
#include "datacore/NetXi.h"
#include "domain/VlmService.h"
#include "foundation/Erreur.h"
#include "foundation/InfosChamps.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_Simulation.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/FabriqueImportateurs.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursEleveProfesseurService.h"
#include "verification/import/ImportateursReference.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/VlmResultatImportTessarin.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportateursEleveProfesseurServiceTest {

using namespace CarnetDeNotesEssai;

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

std::vector<uint32_t> Numeros(const TXiClientServeur_& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

// The tables whose grade-book articles the import has already met when
// these importers run: their correspondences, by ident.
const std::vector<Chaine>& TablesTraduites() {
  static const std::vector<Chaine> tables = {
      u"TXiClasse",  u"TXiGroupe",         u"TXiMatiere",       u"TXiSousMatiere",
      u"TXiSurMatiere", u"TXiPeriodeNotation", u"TXiProfesseur", u"TXiEleve",
      u"TXiService", u"TXiRelationPeriodeNotationService", u"TXiJeuCoefficient"};
  return tables;
}

std::vector<Chaine> TablesRenumerotees() {
  std::vector<Chaine> tables = ClassesTablesImportReference();
  for (const char16_t* table : {u"TXiProfesseur", u"TXiService", u"TXiRelationPeriodeNotationService",
                                u"TXiJeuCoefficient", u"TXiRelationPeriodeNotationClasse"})
    tables.emplace_back(table);
  return tables;
}

// A school base and its grade book with renumbered articles, the import's
// translator holding, by ident, the correspondences of the tables met
// before, and the import's base comparator.
struct TEssai {
  TCarnetDeNotesEssai Bases{TablesRenumerotees()};
  TTranslateurCle Translateur;
  std::unique_ptr<TComparateurBasesImportTessarin> Comparateurs;

  TEssai() {
    for (const Chaine& classe : TablesTraduites()) {
      TXiClientServeur_& carnet = *Table(Bases.Carnet(), classe);
      TXiClientServeur_& ecole = *Table(Bases.Ecole(), classe);
      for (const uint32_t numero : Numeros(carnet))
        if (const uint32_t numeroEcole = NumeroDeMemeIdent(ecole, carnet, numero))
          Translateur.AjouterCorrespondance(classe, numero, numeroEcole);
    }
    // No correspondence given to the comparators: they match the classes
    // and teachers by their keys, whatever their constraint rows.
    Comparateurs = TComparateurBasesImportTessarin::Creer(&Bases.Carnet(), &Bases.Ecole());
  }

  template <class T>
  TXiClientServeur<T>& Ecole(const char16_t* AClasse) {
    return static_cast<TXiClientServeur<T>&>(*Table(Bases.Ecole(), AClasse));
  }
  template <class T>
  TXiClientServeur<T>& Carnet(const char16_t* AClasse) {
    return static_cast<TXiClientServeur<T>&>(*Table(Bases.Carnet(), AClasse));
  }
  // The grade-book article of the same ident as a school article.
  uint32_t DansCarnet(const char16_t* AClasse, uint32_t ANumeroEcole) {
    return NumeroDeMemeIdent(*Table(Bases.Carnet(), AClasse), *Table(Bases.Ecole(), AClasse), ANumeroEcole);
  }
  // The school teacher (same ident in both bases) becomes the grade book's
  // owner; 0 names none.
  void Proprietaire(uint32_t AProfesseurEcole) {
    const uint32_t ident = AProfesseurEcole != 0 ? Table(Bases.Ecole(), u"TXiProfesseur")->GetIdentDeNumero(AProfesseurEcole)
                                                 : 0;
    Bases.Carnet().ParametresPropriete()->SetIdentProfesseurProprietaire(ident);
  }

  std::unique_ptr<TImportTessarinTable> Importateur(const Chaine& AClasse) {
    std::unique_ptr<TImportTessarinTable> importateur(
        CreerImportateurTessarin(AClasse, NetXi(Bases.Ecole(), AClasse), Comparateurs.get()));
    if (!importateur) throw Exception(u"Pas d'importateur pour " + AClasse);
    return importateur;
  }
  // The grade-book article handed to the importer of its table, as the
  // import hands it (the article's own correspondence not known yet).
  IPtr<IResultat> Importer(const Chaine& AClasse, uint32_t ANumeroCarnet) {
    Translateur.RetirerCorrespondance(AClasse, ANumeroCarnet);
    return ImporterArticle(*Importateur(AClasse), Bases.Carnet(), AClasse, ANumeroCarnet, Translateur);
  }
  // A kept record of a deleted grade-book article handed to the importer.
  IPtr<IResultat> Supprimer(const Chaine& AClasse, const void* ARecord) {
    return SupprimerArticle(*Importateur(AClasse), Bases.Carnet(), AClasse, ARecord);
  }
  // The school article recorded for the grade-book article; 0 when none.
  uint32_t Correspondance(const Chaine& AClasse, uint32_t ANumeroCarnet) const {
    return CorrespondanceDe(Translateur, AClasse, ANumeroCarnet);
  }
  bool ACorrespondance(const Chaine& AClasse, uint32_t ANumeroCarnet) const {
    uint32_t numero = 0;
    return Translateur.TrouverCorrespondance(AClasse, ANumeroCarnet, numero);
  }
};

// The first school teacher with a name (the placeholder teacher has none)
// for whom APredicat holds.
uint32_t Professeur(TEssai& AEssai, const std::function<bool(uint32_t)>& APredicat = nullptr) {
  auto& professeurs = AEssai.Ecole<TypeProfesseur>(u"TXiProfesseur");
  for (const uint32_t numero : Numeros(professeurs)) {
    TypeProfesseur professeur;
    professeurs.LireArticle(numero, professeur);
    if (!professeur.Nom.empty() && (!APredicat || APredicat(numero))) return numero;
  }
  throw Exception(u"Aucun professeur qui convienne");
}

// The first school service for which APredicat holds.
uint32_t Service(TEssai& AEssai, const std::function<bool(const TypeService&)>& APredicat) {
  auto& services = AEssai.Ecole<TypeService>(u"TXiService");
  for (const uint32_t numero : Numeros(services)) {
    TypeService service;
    services.LireArticle(numero, service);
    if (APredicat(service)) return numero;
  }
  throw Exception(u"Aucun service qui convienne");
}

bool Enseigne(TEssai& AEssai, uint32_t AProfesseur, uint32_t AService) {
  return TService::EstProfesseurDuServiceDansBase(NetXi(AEssai.Bases.Ecole(), u"TXiService")->GetNetBase(),
                                                  AProfesseur, AService);
}

// The same text with other accents and another case: equal once both are
// compared without case or accents.
Chaine AutresAccents(const Chaine& ATexte) {
  Chaine texte;
  for (const char16_t c : ATexte) switch (c) {
      case u'e': texte += u'é'; break;
      case u'E': texte += u'è'; break;
      case u'a': texte += u'Â'; break;
      case u'A': texte += u'à'; break;
      case u'o': texte += u'Ô'; break;
      case u'i': texte += u'Ï'; break;
      default: texte += c;
    }
  return texte;
}

// ---- The factory

TEST(ImportateursEleveProfesseurService, UnImportateurParTable) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee base;
  const std::vector<std::pair<const char16_t*, std::string>> attendus = {
      {u"TXiEleve", "TImportTessarinEleve"},
      {u"TXiProfesseur", "TImportTessarinProfesseur"},
      {u"TXiService", "TImportTessarinService"},
      {u"TXiSimulation", "TImportTessarinSimulation"},
      {u"TXiRelationClasseSimulation", "TImportTessarinRelationClasseSimulation"},
      {u"TXiCoefficientGeneral", "TImportTessarinCoefficientGeneral"},
      {u"TXiJeuCoefficient", "TImportTessarinJeuCoefficient"},
      {u"TXiRelationPeriodeNotationClasse", "TImportTessarinRelationPeriodeNotationClasse"},
      {u"TXiRelationPeriodeNotationService", "TImportTessarinRelationPeriodeNotationService"},
      {u"TXiRelationEleveService", "TImportTessarinRelationEleveService"},
      // The reference importers come through the same factory.
      {u"TXiNiveau", "TImportTessarinNiveau"},
      {u"TXiEtablissement", "TImportTessarinEtablissementAccueil"},
  };
  for (const auto& [classe, nom] : attendus) {
    TNetXi* netXi = NetXi(base.Base(), classe);
    const std::unique_ptr<TImportTessarinTable> importateur(CreerImportateurTessarin(classe, netXi, nullptr));
    ASSERT_NE(importateur, nullptr) << nom;
    EXPECT_EQ(Texte(importateur->ClassName()), nom);
    EXPECT_EQ(Texte(importateur->NomClasseTableDest()), Texte(classe));
    EXPECT_EQ(importateur->TableDest(), netXi->GetXi());
  }
  EXPECT_EQ(CreerImportateurTessarin(u"TXiCours", NetXi(base.Base(), u"TXiCours"), nullptr), nullptr);
  const std::vector<Chaine> classes = ClassesTablesImportTessarin();
  // The 37 reference importers, these 10, the 4 of assessments and marks
  // and the 6 of appreciations, wishes and sub-subjects: one per school
  // table the import handles.
  EXPECT_EQ(classes.size(), ClassesTablesImportReference().size() + 20);
  EXPECT_EQ(classes.size(), 57u);
  EXPECT_EQ(std::set<Chaine>(classes.begin(), classes.end()).size(), classes.size());
}

// ---- Pupils

struct CasEleve {
  const char* nom;
  // Prepares the bases; answers the grade-book pupil to import and sets
  // AAttendu to the school pupil it stands for (0: none).
  std::function<uint32_t(TEssai&, uint32_t P, uint32_t& AAttendu)> preparer;
};

// A new grade-book pupil from the grade book's P (a new ident), changed.
uint32_t NouvelEleve(TEssai& AEssai, uint32_t APCarnet, const std::function<void(TypeEleve&)>& AChangement) {
  auto& eleves = AEssai.Carnet<TypeEleve>(u"TXiEleve");
  TypeEleve eleve;
  eleves.LireArticle(APCarnet, eleve);
  eleve.NumeroNational.clear();
  eleve.IdentSconet = 0;
  eleve.NumeroAuthentifiantCAS = 0;
  AChangement(eleve);
  return Ajouter(eleves, &eleve);
}

TEST(ImportTessarinEleve, ReconnaissanceDeLEleve) {
  const std::vector<CasEleve> cas = {
      {"mêmes noms avec d'autres accents, même date de naissance",
       [](TEssai& E, uint32_t P, uint32_t& AAttendu) {
         const uint32_t pCarnet = E.DansCarnet(u"TXiEleve", P);
         TypeEleve ecole;
         E.Ecole<TypeEleve>(u"TXiEleve").LireArticle(P, ecole);
         // The grade book's own P is born on another day: the key is free.
         Changer<TypeEleve>(E.Carnet<TypeEleve>(u"TXiEleve"), pCarnet,
                            [](TypeEleve& A) { A.InfoNaissance.Date += 1; });
         AAttendu = P;
         return NouvelEleve(E, pCarnet, [&](TypeEleve& A) {
           A.Nom = AutresAccents(ecole.Nom);
           A.Prenom = AutresAccents(ecole.Prenom);
           A.InfoNaissance.Date = ecole.InfoNaissance.Date;
         });
       }},
      {"mêmes noms, autre date de naissance",
       [](TEssai& E, uint32_t P, uint32_t& AAttendu) {
         AAttendu = 0;
         return NouvelEleve(E, E.DansCarnet(u"TXiEleve", P), [&](TypeEleve& A) {
           A.Nom = AutresAccents(A.Nom);
           A.InfoNaissance.Date += 3;
         });
       }},
      {"autre nom, même numéro national",
       [](TEssai& E, uint32_t P, uint32_t& AAttendu) {
         Changer<TypeEleve>(E.Ecole<TypeEleve>(u"TXiEleve"), P,
                            [](TypeEleve& A) { A.NumeroNational = u"0123456789AB"; });
         AAttendu = P;
         return NouvelEleve(E, E.DansCarnet(u"TXiEleve", P), [](TypeEleve& A) {
           A.Nom = u"Autrenom";
           A.NumeroNational = u"0123456789ab";
         });
       }},
      {"autre nom, même ident Sconet",
       [](TEssai& E, uint32_t P, uint32_t& AAttendu) {
         Changer<TypeEleve>(E.Ecole<TypeEleve>(u"TXiEleve"), P, [](TypeEleve& A) { A.IdentSconet = 987654; });
         AAttendu = P;
         return NouvelEleve(E, E.DansCarnet(u"TXiEleve", P), [](TypeEleve& A) {
           A.Nom = u"Autrenom";
           A.IdentSconet = 987654;
         });
       }},
      {"renommé, né un autre jour, même ident",
       [](TEssai& E, uint32_t P, uint32_t& AAttendu) {
         const uint32_t pCarnet = E.DansCarnet(u"TXiEleve", P);
         Changer<TypeEleve>(E.Carnet<TypeEleve>(u"TXiEleve"), pCarnet, [](TypeEleve& A) {
           A.Nom = u"Renommé";
           A.InfoNaissance.Date += 2;
           A.NumeroNational.clear();
           A.IdentSconet = 0;
         });
         AAttendu = P;
         return pCarnet;
       }},
      {"inconnu de l'école",
       [](TEssai& E, uint32_t P, uint32_t& AAttendu) {
         AAttendu = 0;
         return NouvelEleve(E, E.DansCarnet(u"TXiEleve", P), [](TypeEleve& A) {
           A.Nom = u"Inconnu";
           A.Prenom = u"Personne";
         });
       }},
  };
  for (const CasEleve& c : cas) {
    SCOPED_TRACE(c.nom);
    TEssai essai;
    auto& eleves = essai.Ecole<TypeEleve>(u"TXiEleve");
    const uint32_t P = BaseScolaireVerifieeEssai::Article(&eleves, 1);
    uint32_t attendu = 0;
    const uint32_t carnet = c.preparer(essai, P, attendu);
    // The grade book's roll-call flag is the other one.
    TypeEleve avant;
    eleves.LireArticle(P, avant);
    Changer<TypeEleve>(essai.Carnet<TypeEleve>(u"TXiEleve"), carnet,
                       [&](TypeEleve& A) { A.Appel = !static_cast<bool>(avant.Appel); });
    const uint32_t nombre = eleves.NbArticles();
    const IPtr<IResultat> resultat = essai.Importer(u"TXiEleve", carnet);
    EXPECT_FALSE(resultat) << (resultat ? Texte(resultat->GetMessage()) : "");
    EXPECT_EQ(essai.Correspondance(u"TXiEleve", carnet), attendu);
    EXPECT_EQ(essai.ACorrespondance(u"TXiEleve", carnet), attendu != 0);
    EXPECT_EQ(eleves.NbArticles(), nombre);  // never created
    TypeEleve apres;
    eleves.LireArticle(P, apres);
    EXPECT_EQ(static_cast<bool>(apres.Appel), attendu == P ? !static_cast<bool>(avant.Appel)
                                                            : static_cast<bool>(avant.Appel));
  }
}

// ---- Teachers

struct CasProfesseur {
  const char* nom;
  // Answers the grade-book teacher to import; sets AAttendu (0: none, -1: a
  // new school teacher) and the owner.
  std::function<uint32_t(TEssai&, int64_t& AAttendu)> preparer;
};

TEST(ImportTessarinProfesseur, SeulLeProprietaireEstCreeOuMisAJour) {
  const std::vector<CasProfesseur> cas = {
      {"absent de l'école, pas propriétaire : ni créé ni reconnu",
       [](TEssai& E, int64_t& AAttendu) {
         E.Proprietaire(Professeur(E));
         AAttendu = 0;
         return AjouterDepuisDefauts<TypeProfesseur>(E.Carnet<TypeProfesseur>(u"TXiProfesseur"), [](TypeProfesseur& A) {
           A.Nom = u"Absent";
           A.Prenom = u"Jean";
         });
       }},
      {"absent de l'école, propriétaire : créé",
       [](TEssai& E, int64_t& AAttendu) {
         auto& carnet = E.Carnet<TypeProfesseur>(u"TXiProfesseur");
         const uint32_t numero = AjouterDepuisDefauts<TypeProfesseur>(carnet, [](TypeProfesseur& A) {
           A.Nom = u"Nouveau";
           A.Prenom = u"Paul";
         });
         E.Bases.Carnet().ParametresPropriete()->SetIdentProfesseurProprietaire(carnet.GetIdentDeNumero(numero));
         AAttendu = -1;
         return numero;
       }},
      {"présent, propriétaire : son numéro de génération gardé au plus grand",
       [](TEssai& E, int64_t& AAttendu) {
         const uint32_t professeur = Professeur(E);
         E.Proprietaire(professeur);
         TypeProfesseur ecole;
         E.Ecole<TypeProfesseur>(u"TXiProfesseur").LireArticle(professeur, ecole);
         const uint32_t carnet = E.DansCarnet(u"TXiProfesseur", professeur);
         Changer<TypeProfesseur>(E.Carnet<TypeProfesseur>(u"TXiProfesseur"), carnet, [&](TypeProfesseur& A) {
           A.NumeroGeneration = ecole.NumeroGeneration + 5;
           A.Nom = AutresAccents(A.Nom);
         });
         AAttendu = professeur;
         return carnet;
       }},
      {"renommé, pas propriétaire : reconnu par son ident",
       [](TEssai& E, int64_t& AAttendu) {
         const uint32_t proprietaire = Professeur(E);
         E.Proprietaire(proprietaire);
         const uint32_t professeur = Professeur(E, [&](uint32_t N) { return N != proprietaire; });
         const uint32_t carnet = E.DansCarnet(u"TXiProfesseur", professeur);
         Changer<TypeProfesseur>(E.Carnet<TypeProfesseur>(u"TXiProfesseur"), carnet,
                                 [](TypeProfesseur& A) { A.Nom = u"Renommé"; });
         AAttendu = professeur;
         return carnet;
       }},
  };
  for (const CasProfesseur& c : cas) {
    SCOPED_TRACE(c.nom);
    TEssai essai;
    auto& professeurs = essai.Ecole<TypeProfesseur>(u"TXiProfesseur");
    int64_t attendu = 0;
    const uint32_t carnet = c.preparer(essai, attendu);
    const std::vector<uint32_t> avant = Numeros(professeurs);
    TypeProfesseur carnetRecord;
    essai.Carnet<TypeProfesseur>(u"TXiProfesseur").LireArticle(carnet, carnetRecord);
    const IPtr<IResultat> resultat = essai.Importer(u"TXiProfesseur", carnet);
    EXPECT_FALSE(resultat) << (resultat ? Texte(resultat->GetMessage()) : "");
    const uint32_t correspondance = essai.Correspondance(u"TXiProfesseur", carnet);
    if (attendu == -1) {
      ASSERT_EQ(professeurs.NbArticles(), avant.size() + 1);
      ASSERT_NE(correspondance, 0U);
      EXPECT_EQ(std::count(avant.begin(), avant.end(), correspondance), 0);
      TypeProfesseur cree;
      professeurs.LireArticle(correspondance, cree);
      EXPECT_EQ(Texte(cree.Nom), "Nouveau");
      EXPECT_EQ(Texte(cree.Prenom), "Paul");
    } else {
      EXPECT_EQ(correspondance, static_cast<uint32_t>(attendu));
      EXPECT_EQ(essai.ACorrespondance(u"TXiProfesseur", carnet), attendu != 0);
      EXPECT_EQ(professeurs.NbArticles(), avant.size());
    }
    if (attendu > 0) {
      TypeProfesseur ecole;
      professeurs.LireArticle(static_cast<uint32_t>(attendu), ecole);
      EXPECT_GE(ecole.NumeroGeneration, carnetRecord.NumeroGeneration);
    }
  }
}

// ---- Teaching services

struct CasService {
  const char* nom;
  // Answers the grade-book service to import; AAttendu: the school service
  // it should stand for (0: none, -1: a new one).
  std::function<uint32_t(TEssai&, int64_t& AAttendu)> preparer;
  // The school base afterwards.
  std::function<void(TEssai&, uint32_t ACorrespondance)> verifier;
};

bool EstSousService(const TypeService& A) { return A.GenreService == GS_SousMatiere && A.NumeroProfesseur != 0; }

TEST(ImportTessarinService, ServicesDuProprietaireEtDesAutres) {
  struct TAvant {
    TypeService Ecole;
  };
  static TAvant avant;
  const std::vector<CasService> cas = {
      {"sous-service enseigné par le propriétaire : réglages du carnet, identité de l'école",
       [](TEssai& E, int64_t& AAttendu) {
         const uint32_t service = Service(E, EstSousService);
         E.Ecole<TypeService>(u"TXiService").LireArticle(service, avant.Ecole);
         E.Proprietaire(avant.Ecole.NumeroProfesseur);
         const uint32_t carnet = E.DansCarnet(u"TXiService", service);
         Changer<TypeService>(E.Carnet<TypeService>(u"TXiService"), carnet, [](TypeService& A) {
           A.VolumeHoraire = avant.Ecole.VolumeHoraire + 7;
           A.Facultatif = !static_cast<bool>(avant.Ecole.Facultatif);
         });
         AAttendu = service;
         return carnet;
       },
       [](TEssai& E, uint32_t ACorrespondance) {
         TypeService apres;
         E.Ecole<TypeService>(u"TXiService").LireArticle(ACorrespondance, apres);
         EXPECT_EQ(apres.VolumeHoraire, avant.Ecole.VolumeHoraire + 7);
         EXPECT_NE(static_cast<bool>(apres.Facultatif), static_cast<bool>(avant.Ecole.Facultatif));
         EXPECT_EQ(apres.Ident, avant.Ecole.Ident);
         EXPECT_EQ(apres.IdentServicePere, avant.Ecole.IdentServicePere);
         EXPECT_EQ(apres.IdentServiceRattachement, avant.Ecole.IdentServiceRattachement);
         EXPECT_EQ(apres.NumeroMatiere, avant.Ecole.NumeroMatiere);
         EXPECT_EQ(apres.NumeroClasse, avant.Ecole.NumeroClasse);
       }},
      {"sous-service d'un autre professeur : reconnu, inchangé",
       [](TEssai& E, int64_t& AAttendu) {
         const uint32_t service = Service(E, EstSousService);
         E.Ecole<TypeService>(u"TXiService").LireArticle(service, avant.Ecole);
         E.Proprietaire(Professeur(E, [&](uint32_t N) { return !Enseigne(E, N, service); }));
         const uint32_t carnet = E.DansCarnet(u"TXiService", service);
         Changer<TypeService>(E.Carnet<TypeService>(u"TXiService"), carnet,
                              [](TypeService& A) { A.VolumeHoraire = avant.Ecole.VolumeHoraire + 7; });
         AAttendu = service;
         return carnet;
       },
       [](TEssai& E, uint32_t ACorrespondance) {
         TypeService apres;
         E.Ecole<TypeService>(u"TXiService").LireArticle(ACorrespondance, apres);
         EXPECT_EQ(apres.VolumeHoraire, avant.Ecole.VolumeHoraire);
       }},
      {"service d'un professeur absent de l'école : sans correspondant, rien de créé",
       [](TEssai& E, int64_t& AAttendu) {
         const uint32_t proprietaire = Professeur(E);
         E.Proprietaire(proprietaire);
         const uint32_t absent = AjouterDepuisDefauts<TypeProfesseur>(
             E.Carnet<TypeProfesseur>(u"TXiProfesseur"), [](TypeProfesseur& A) {
               A.Nom = u"Absent";
               A.Prenom = u"Jean";
             });
         const uint32_t modele =
             E.DansCarnet(u"TXiService", Service(E, [](const TypeService& A) {
                            return A.GenreService == GS_Matiere && A.NumeroClasse != 0 && A.NumeroGroupe == 0;
                          }));
         TypeService service;
         E.Carnet<TypeService>(u"TXiService").LireArticle(modele, service);
         service.NumeroProfesseur = absent;
         service.IdentServicePere = 0;
         service.IdentServiceRattachement = 0;
         AAttendu = 0;
         return Ajouter(E.Carnet<TypeService>(u"TXiService"), &service);
       },
       nullptr},
      {"service du propriétaire que l'école n'a pas : créé",
       [](TEssai& E, int64_t& AAttendu) {
         const uint32_t modeleEcole = Service(E, [](const TypeService& A) {
           return A.GenreService == GS_Matiere && A.NumeroClasse != 0 && A.NumeroGroupe == 0 &&
                  A.IdentServiceRattachement == 0;
         });
         TypeService modele;
         E.Ecole<TypeService>(u"TXiService").LireArticle(modeleEcole, modele);
         auto& services = static_cast<TXiService&>(*Table(E.Bases.Ecole(), u"TXiService"));
         const uint32_t proprietaire = Professeur(E, [&](uint32_t N) {
           return services.NumeroService(GS_Matiere, modele.NumeroMatiere, modele.NumeroClasse, 0, N) == 0;
         });
         E.Proprietaire(proprietaire);
         TypeService service;
         E.Carnet<TypeService>(u"TXiService").LireArticle(E.DansCarnet(u"TXiService", modeleEcole), service);
         service.NumeroProfesseur = E.DansCarnet(u"TXiProfesseur", proprietaire);
         service.IdentServicePere = 0;
         AAttendu = -1;
         return Ajouter(E.Carnet<TypeService>(u"TXiService"), &service);
       },
       [](TEssai& E, uint32_t ACorrespondance) {
         TypeService cree;
         E.Ecole<TypeService>(u"TXiService").LireArticle(ACorrespondance, cree);
         EXPECT_EQ(cree.GenreService, GS_Matiere);
         EXPECT_NE(cree.NumeroClasse, 0U);
         EXPECT_EQ(cree.NumeroSurMatiere, 0U);
         EXPECT_EQ(cree.IdentServiceRattachement, 0U);
       }},
  };
  for (const CasService& c : cas) {
    SCOPED_TRACE(c.nom);
    TEssai essai;
    auto& services = essai.Ecole<TypeService>(u"TXiService");
    int64_t attendu = 0;
    const uint32_t carnet = c.preparer(essai, attendu);
    const std::vector<uint32_t> avantImport = Numeros(services);
    const IPtr<IResultat> resultat = essai.Importer(u"TXiService", carnet);
    EXPECT_FALSE(resultat) << (resultat ? Texte(resultat->GetMessage()) : "");
    const uint32_t correspondance = essai.Correspondance(u"TXiService", carnet);
    if (attendu == -1) {
      EXPECT_EQ(services.NbArticles(), avantImport.size() + 1);
      ASSERT_NE(correspondance, 0U);
      EXPECT_EQ(std::count(avantImport.begin(), avantImport.end(), correspondance), 0);
    } else {
      EXPECT_EQ(correspondance, static_cast<uint32_t>(attendu));
      EXPECT_EQ(essai.ACorrespondance(u"TXiService", carnet), attendu != 0);
      EXPECT_EQ(services.NbArticles(), avantImport.size());
    }
    if (c.verifier && correspondance != 0) c.verifier(essai, correspondance);
  }
}

// ---- Permissions against the owner, coefficients and period links

struct CasLien {
  const char* nom;
  const char16_t* classe;
  // Prepares the bases; answers the grade-book article to import and
  // whether a correspondence is expected.
  std::function<uint32_t(TEssai&, bool& AAvecCorrespondance)> preparer;
  std::function<void(TEssai&, uint32_t ANumeroCarnet)> verifier;
};

// The first period link of a whole-class service, and the service's teacher.
uint32_t LienDeService(TEssai& E, uint32_t& AProfesseur) {
  auto& liens = E.Ecole<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService");
  auto& services = E.Ecole<TypeService>(u"TXiService");
  for (const uint32_t numero : Numeros(liens)) {
    TypeRelationPeriodeNotationService lien;
    liens.LireArticle(numero, lien);
    TypeService service;
    if (lien.NumeroPeriodeNotation == 0 || !services.TryLireArticle(lien.NumeroService, service) ||
        service.GenreService != GS_Matiere || service.NumeroProfesseur == 0)
      continue;
    AProfesseur = service.NumeroProfesseur;
    return numero;
  }
  throw Exception(u"Aucun lien de période qui convienne");
}

// A pupil without bonus on that link.
uint32_t EleveSansBonus(TEssai& E, uint32_t ALien) {
  auto& bonus = static_cast<TXiRelationEleveService&>(*Table(E.Bases.Ecole(), u"TXiRelationEleveService"));
  for (const uint32_t eleve : Numeros(*Table(E.Bases.Ecole(), u"TXiEleve"))) {
    TypeRelationEleveService cle{};
    cle.NumeroEleve = eleve;
    cle.NumeroRelationPeriodeNotationService = ALien;
    if (bonus.FIndexEleveRelation->NumeroPremierEgal(&cle, 2) == 0) return eleve;
  }
  throw Exception(u"Aucun élève sans bonus");
}

uint32_t BonusEcole(TEssai& E, uint32_t AEleve, uint32_t ALien) {
  auto& bonus = static_cast<TXiRelationEleveService&>(*Table(E.Bases.Ecole(), u"TXiRelationEleveService"));
  TypeRelationEleveService cle{};
  cle.NumeroEleve = AEleve;
  cle.NumeroRelationPeriodeNotationService = ALien;
  return bonus.FIndexEleveRelation->NumeroPremierEgal(&cle, 2);
}

// A simulation of the teacher in both bases, of the same label; the grade
// book's, whose correspondence is recorded.
uint32_t SimulationDansLesDeux(TEssai& E, uint32_t AProfesseur, uint32_t& ASimulationEcole) {
  IPtr<IServiceSimulation> service;
  ServiceTrv_Simulation::ServiceSimulation(E.Bases.Ecole().Services(), service);
  service->Creer(AProfesseur, u"Simulation de l'essai", ASimulationEcole);
  const uint32_t carnet = AjouterDepuisDefauts<TypeSimulation>(E.Carnet<TypeSimulation>(u"TXiSimulation"),
                                                               [&](TypeSimulation& A) {
                                                                 A.Libelle = u"Simulation de l'essai";
                                                                 A.NumeroProfesseur =
                                                                     E.DansCarnet(u"TXiProfesseur", AProfesseur);
                                                               });
  E.Translateur.AjouterCorrespondance(u"TXiSimulation", carnet, ASimulationEcole);
  return carnet;
}

TEST(ImportTessarinLiens, DroitsDuProprietaireCoefficientsEtPeriodes) {
  static uint32_t ecole = 0;  // the school article the case looks at
  static uint32_t autre = 0;
  const std::vector<CasLien> cas = {
      {"période de classe, propriétaire professeur principal : arrondi et coefficient du carnet",
       u"TXiRelationPeriodeNotationClasse",
       [](TEssai& E, bool& AAvec) {
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiRelationPeriodeNotationClasse"));
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         const uint32_t professeur = Professeur(E);
         Changer<TypeClasse>(E.Ecole<TypeClasse>(u"TXiClasse"), lien.NumeroClasse,
                             [&](TypeClasse& A) { A.NumeroProfPrincipal2 = professeur; });
         E.Proprietaire(professeur);
         const uint32_t carnet = E.DansCarnet(u"TXiRelationPeriodeNotationClasse", ecole);
         Changer<TypeRelationPeriodeNotationClasse>(
             E.Carnet<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse"), carnet,
             [](TypeRelationPeriodeNotationClasse& A) {
               A.Coefficient = Type_Note::ConstruireNote(3, 50);
               A.Arrondi = Type_Arrondi::TypeArrondi::DemiPointSuperieur;
             });
         AAvec = true;
         return carnet;
       },
       [](TEssai& E, uint32_t) {
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         EXPECT_EQ(lien.Coefficient, Type_Note::ConstruireNote(3, 50));
         EXPECT_EQ(lien.Arrondi, Type_Arrondi::TypeArrondi::DemiPointSuperieur);
       }},
      {"période de classe, propriétaire qui n'en est pas professeur principal : refusé",
       u"TXiRelationPeriodeNotationClasse",
       [](TEssai& E, bool& AAvec) {
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiRelationPeriodeNotationClasse"));
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         E.Proprietaire(Professeur(E, [&](uint32_t N) {
           return !static_cast<TXiClasse&>(*Table(E.Bases.Ecole(), u"TXiClasse"))
                       .EstProfesseurPrincipal(lien.NumeroClasse, N, 0);
         }));
         autre = lien.Coefficient;
         const uint32_t carnet = E.DansCarnet(u"TXiRelationPeriodeNotationClasse", ecole);
         Changer<TypeRelationPeriodeNotationClasse>(
             E.Carnet<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse"), carnet,
             [](TypeRelationPeriodeNotationClasse& A) { A.Coefficient = Type_Note::ConstruireNote(3, 50); });
         AAvec = false;
         return carnet;
       },
       [](TEssai& E, uint32_t) {
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         EXPECT_EQ(lien.Coefficient, autre);
       }},
      {"période de classe aux notes closes : refusé au professeur principal", u"TXiRelationPeriodeNotationClasse",
       [](TEssai& E, bool& AAvec) {
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiRelationPeriodeNotationClasse"));
         auto& liens = E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse");
         TypeRelationPeriodeNotationClasse lien;
         liens.LireArticle(ecole, lien);
         const uint32_t professeur = Professeur(E);
         Changer<TypeClasse>(E.Ecole<TypeClasse>(u"TXiClasse"), lien.NumeroClasse,
                             [&](TypeClasse& A) { A.NumeroProfPrincipal = professeur; });
         Changer<TypeRelationPeriodeNotationClasse>(liens, ecole,
                                                    [](TypeRelationPeriodeNotationClasse& A) { A.NoteCloturee = true; });
         E.Proprietaire(professeur);
         autre = lien.Coefficient;
         const uint32_t carnet = E.DansCarnet(u"TXiRelationPeriodeNotationClasse", ecole);
         Changer<TypeRelationPeriodeNotationClasse>(
             E.Carnet<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse"), carnet,
             [](TypeRelationPeriodeNotationClasse& A) { A.Coefficient = Type_Note::ConstruireNote(3, 50); });
         AAvec = false;
         return carnet;
       },
       [](TEssai& E, uint32_t) {
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         EXPECT_EQ(lien.Coefficient, autre);
       }},
      {"période de service du propriétaire : réglages du carnet", u"TXiRelationPeriodeNotationService",
       [](TEssai& E, bool& AAvec) {
         uint32_t professeur = 0;
         ecole = LienDeService(E, professeur);
         E.Proprietaire(professeur);
         const uint32_t carnet = E.DansCarnet(u"TXiRelationPeriodeNotationService", ecole);
         Changer<TypeRelationPeriodeNotationService>(
             E.Carnet<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService"), carnet,
             [](TypeRelationPeriodeNotationService& A) { A.CoefficientService = Type_Note::ConstruireNote(4, 0); });
         AAvec = true;
         return carnet;
       },
       [](TEssai& E, uint32_t) {
         TypeRelationPeriodeNotationService lien;
         E.Ecole<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService").LireArticle(ecole, lien);
         EXPECT_EQ(lien.CoefficientService, Type_Note::ConstruireNote(4, 0));
       }},
      {"période d'un service que le propriétaire n'enseigne pas : refusé", u"TXiRelationPeriodeNotationService",
       [](TEssai& E, bool& AAvec) {
         uint32_t professeur = 0;
         ecole = LienDeService(E, professeur);
         TypeRelationPeriodeNotationService lien;
         E.Ecole<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService").LireArticle(ecole, lien);
         autre = lien.CoefficientService;
         E.Proprietaire(Professeur(E, [&](uint32_t N) { return !Enseigne(E, N, lien.NumeroService); }));
         const uint32_t carnet = E.DansCarnet(u"TXiRelationPeriodeNotationService", ecole);
         Changer<TypeRelationPeriodeNotationService>(
             E.Carnet<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService"), carnet,
             [](TypeRelationPeriodeNotationService& A) { A.CoefficientService = Type_Note::ConstruireNote(4, 0); });
         // Found, so recorded, but left as the school has it.
         AAvec = true;
         return carnet;
       },
       [](TEssai& E, uint32_t) {
         TypeRelationPeriodeNotationService lien;
         E.Ecole<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService").LireArticle(ecole, lien);
         EXPECT_EQ(lien.CoefficientService, autre);
       }},
      {"bonus au-dessus du barème : créé au barème", u"TXiRelationEleveService",
       [](TEssai& E, bool& AAvec) {
         uint32_t professeur = 0;
         ecole = LienDeService(E, professeur);
         E.Proprietaire(professeur);
         autre = EleveSansBonus(E, ecole);
         AAvec = true;
         return AjouterDepuisDefauts<TypeRelationEleveService>(
             E.Carnet<TypeRelationEleveService>(u"TXiRelationEleveService"), [&](TypeRelationEleveService& A) {
               A.NumeroEleve = E.DansCarnet(u"TXiEleve", autre);
               A.NumeroRelationPeriodeNotationService = E.DansCarnet(u"TXiRelationPeriodeNotationService", ecole);
               A.Bonus = Type_Note::ConstruireNote(25, 0);
             });
       },
       [](TEssai& E, uint32_t ACarnet) {
         const uint32_t numero = BonusEcole(E, autre, ecole);
         ASSERT_NE(numero, 0U);
         EXPECT_EQ(E.Correspondance(u"TXiRelationEleveService", ACarnet), numero);
         TypeRelationEleveService bonus;
         E.Ecole<TypeRelationEleveService>(u"TXiRelationEleveService").LireArticle(numero, bonus);
         EXPECT_EQ(bonus.Bonus, cNoteBaremeParDefaut);
       }},
      {"bonus d'un service que le propriétaire n'enseigne pas : ni créé ni reconnu", u"TXiRelationEleveService",
       [](TEssai& E, bool& AAvec) {
         uint32_t professeur = 0;
         ecole = LienDeService(E, professeur);
         TypeRelationPeriodeNotationService lien;
         E.Ecole<TypeRelationPeriodeNotationService>(u"TXiRelationPeriodeNotationService").LireArticle(ecole, lien);
         E.Proprietaire(Professeur(E, [&](uint32_t N) { return !Enseigne(E, N, lien.NumeroService); }));
         autre = EleveSansBonus(E, ecole);
         AAvec = false;
         return AjouterDepuisDefauts<TypeRelationEleveService>(
             E.Carnet<TypeRelationEleveService>(u"TXiRelationEleveService"), [&](TypeRelationEleveService& A) {
               A.NumeroEleve = E.DansCarnet(u"TXiEleve", autre);
               A.NumeroRelationPeriodeNotationService = E.DansCarnet(u"TXiRelationPeriodeNotationService", ecole);
               A.Bonus = Type_Note::ConstruireNote(2, 0);
             });
       },
       [](TEssai& E, uint32_t) { EXPECT_EQ(BonusEcole(E, autre, ecole), 0U); }},
      {"bonus dont la période de service n'a pas de correspondant : rien de créé, pas d'erreur",
       u"TXiRelationEleveService",
       [](TEssai& E, bool& AAvec) {
         uint32_t professeur = 0;
         ecole = LienDeService(E, professeur);
         E.Proprietaire(professeur);
         autre = EleveSansBonus(E, ecole);
         const uint32_t lienCarnet = E.DansCarnet(u"TXiRelationPeriodeNotationService", ecole);
         E.Translateur.RetirerCorrespondance(u"TXiRelationPeriodeNotationService", lienCarnet);
         AAvec = false;
         return AjouterDepuisDefauts<TypeRelationEleveService>(
             E.Carnet<TypeRelationEleveService>(u"TXiRelationEleveService"), [&](TypeRelationEleveService& A) {
               A.NumeroEleve = E.DansCarnet(u"TXiEleve", autre);
               A.NumeroRelationPeriodeNotationService = lienCarnet;
               A.Bonus = Type_Note::ConstruireNote(2, 0);
             });
       },
       [](TEssai& E, uint32_t) {
         EXPECT_EQ(BonusEcole(E, autre, ecole), 0U);
         EXPECT_EQ(BonusEcole(E, autre, 0), 0U);
       }},
      {"simulation d'un professeur absent de l'école, propriétaire absent aussi : rien de créé", u"TXiSimulation",
       [](TEssai& E, bool& AAvec) {
         auto& professeurs = E.Carnet<TypeProfesseur>(u"TXiProfesseur");
         const uint32_t absent = AjouterDepuisDefauts<TypeProfesseur>(professeurs, [](TypeProfesseur& A) {
           A.Nom = u"Absent";
           A.Prenom = u"Jean";
         });
         E.Bases.Carnet().ParametresPropriete()->SetIdentProfesseurProprietaire(professeurs.GetIdentDeNumero(absent));
         autre = Table(E.Bases.Ecole(), u"TXiSimulation")->NbArticles();
         AAvec = false;
         return AjouterDepuisDefauts<TypeSimulation>(E.Carnet<TypeSimulation>(u"TXiSimulation"),
                                                     [&](TypeSimulation& A) {
                                                       A.Libelle = u"Simulation d'un absent";
                                                       A.NumeroProfesseur = absent;
                                                     });
       },
       [](TEssai& E, uint32_t) { EXPECT_EQ(Table(E.Bases.Ecole(), u"TXiSimulation")->NbArticles(), autre); }},
      {"simulation du propriétaire absente de l'école : créée", u"TXiSimulation",
       [](TEssai& E, bool& AAvec) {
         const uint32_t professeur = Professeur(E);
         E.Proprietaire(professeur);
         ecole = professeur;
         autre = Table(E.Bases.Ecole(), u"TXiSimulation")->NbArticles();
         AAvec = true;
         return AjouterDepuisDefauts<TypeSimulation>(E.Carnet<TypeSimulation>(u"TXiSimulation"),
                                                     [&](TypeSimulation& A) {
                                                       A.Libelle = u"Simulation importée";
                                                       A.NumeroProfesseur = E.DansCarnet(u"TXiProfesseur", professeur);
                                                     });
       },
       [](TEssai& E, uint32_t ACarnet) {
         EXPECT_EQ(Table(E.Bases.Ecole(), u"TXiSimulation")->NbArticles(), autre + 1);
         TypeSimulation simulation;
         E.Ecole<TypeSimulation>(u"TXiSimulation").LireArticle(E.Correspondance(u"TXiSimulation", ACarnet), simulation);
         EXPECT_EQ(Texte(simulation.Libelle), "Simulation importée");
         EXPECT_EQ(simulation.NumeroProfesseur, ecole);
       }},
      {"jeu de coefficients absent de l'école : créé", u"TXiJeuCoefficient",
       [](TEssai& E, bool& AAvec) {
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiRelationPeriodeNotationClasse"));
         AAvec = true;
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         return AjouterDepuisDefauts<TypeJeuCoefficient>(E.Carnet<TypeJeuCoefficient>(u"TXiJeuCoefficient"),
                                                         [&](TypeJeuCoefficient& A) {
                                                           A.NumeroClasse = E.DansCarnet(u"TXiClasse", lien.NumeroClasse);
                                                           A.NumeroPeriodeNotation =
                                                               E.DansCarnet(u"TXiPeriodeNotation", lien.NumeroPeriodeNotation);
                                                           A.Libelle = u"Jeu de l'essai";
                                                         });
       },
       [](TEssai& E, uint32_t ACarnet) {
         TypeJeuCoefficient jeu;
         E.Ecole<TypeJeuCoefficient>(u"TXiJeuCoefficient").LireArticle(E.Correspondance(u"TXiJeuCoefficient", ACarnet), jeu);
         EXPECT_EQ(Texte(jeu.Libelle), "Jeu de l'essai");
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         EXPECT_EQ(jeu.NumeroClasse, lien.NumeroClasse);
         EXPECT_EQ(jeu.NumeroPeriodeNotation, lien.NumeroPeriodeNotation);
       }},
      {"jeu de coefficients de l'école : reconnu", u"TXiJeuCoefficient",
       [](TEssai& E, bool& AAvec) {
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiJeuCoefficient"));
         AAvec = true;
         return E.DansCarnet(u"TXiJeuCoefficient", ecole);
       },
       [](TEssai& E, uint32_t ACarnet) { EXPECT_EQ(E.Correspondance(u"TXiJeuCoefficient", ACarnet), ecole); }},
      {"lien de classe et de simulation d'un professeur : créé", u"TXiRelationClasseSimulation",
       [](TEssai& E, bool& AAvec) {
         const uint32_t simulationCarnet = SimulationDansLesDeux(E, Professeur(E), autre);
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiClasse"), 1);
         AAvec = true;
         return AjouterDepuisDefauts<TypeRelationClasseSimulation>(
             E.Carnet<TypeRelationClasseSimulation>(u"TXiRelationClasseSimulation"),
             [&](TypeRelationClasseSimulation& A) {
               A.NumeroClasse = E.DansCarnet(u"TXiClasse", ecole);
               A.NumeroSimulation = simulationCarnet;
             });
       },
       [](TEssai& E, uint32_t ACarnet) {
         TypeRelationClasseSimulation lien;
         E.Ecole<TypeRelationClasseSimulation>(u"TXiRelationClasseSimulation")
             .LireArticle(E.Correspondance(u"TXiRelationClasseSimulation", ACarnet), lien);
         EXPECT_EQ(lien.NumeroClasse, ecole);
         EXPECT_EQ(lien.NumeroSimulation, autre);
       }},
      {"coefficient général d'une simulation d'un professeur : créé puis remplacé", u"TXiCoefficientGeneral",
       [](TEssai& E, bool& AAvec) {
         const uint32_t simulationCarnet = SimulationDansLesDeux(E, Professeur(E), autre);
         ecole = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiRelationPeriodeNotationClasse"));
         TypeRelationPeriodeNotationClasse lien;
         E.Ecole<TypeRelationPeriodeNotationClasse>(u"TXiRelationPeriodeNotationClasse").LireArticle(ecole, lien);
         const uint32_t matiere = BaseScolaireVerifieeEssai::Article(Table(E.Bases.Ecole(), u"TXiMatiere"));
         AAvec = true;
         return AjouterDepuisDefauts<TypeCoefficientGeneral>(
             E.Carnet<TypeCoefficientGeneral>(u"TXiCoefficientGeneral"), [&](TypeCoefficientGeneral& A) {
               A.NumeroMatiere = E.DansCarnet(u"TXiMatiere", matiere);
               A.NumeroSimulation = simulationCarnet;
               A.NumeroClasse = E.DansCarnet(u"TXiClasse", lien.NumeroClasse);
               A.NumeroPeriodeNotation = E.DansCarnet(u"TXiPeriodeNotation", lien.NumeroPeriodeNotation);
               A.Coefficient = Type_Note::ConstruireNote(2, 0);
             });
       },
       [](TEssai& E, uint32_t ACarnet) {
         auto& coefficients = E.Ecole<TypeCoefficientGeneral>(u"TXiCoefficientGeneral");
         const uint32_t numero = E.Correspondance(u"TXiCoefficientGeneral", ACarnet);
         TypeCoefficientGeneral coefficient;
         coefficients.LireArticle(numero, coefficient);
         EXPECT_EQ(coefficient.NumeroSimulation, autre);
         EXPECT_EQ(coefficient.Coefficient, Type_Note::ConstruireNote(2, 0));
         // Imported again with another value: the same coefficient takes it.
         Changer<TypeCoefficientGeneral>(E.Carnet<TypeCoefficientGeneral>(u"TXiCoefficientGeneral"), ACarnet,
                                         [](TypeCoefficientGeneral& A) { A.Coefficient = Type_Note::ConstruireNote(5, 0); });
         const uint32_t nombre = coefficients.NbArticles();
         const IPtr<IResultat> resultat = E.Importer(u"TXiCoefficientGeneral", ACarnet);
         EXPECT_FALSE(resultat);
         EXPECT_EQ(E.Correspondance(u"TXiCoefficientGeneral", ACarnet), numero);
         EXPECT_EQ(coefficients.NbArticles(), nombre);
         coefficients.LireArticle(numero, coefficient);
         EXPECT_EQ(coefficient.Coefficient, Type_Note::ConstruireNote(5, 0));
       }},
  };
  for (const CasLien& c : cas) {
    SCOPED_TRACE(c.nom);
    TEssai essai;
    bool avecCorrespondance = false;
    const uint32_t carnet = c.preparer(essai, avecCorrespondance);
    const IPtr<IResultat> resultat = essai.Importer(c.classe, carnet);
    EXPECT_FALSE(resultat) << (resultat ? Texte(resultat->GetMessage()) : "");
    EXPECT_EQ(essai.ACorrespondance(c.classe, carnet), avecCorrespondance);
    if (avecCorrespondance) EXPECT_NE(essai.Correspondance(c.classe, carnet), 0U);
    c.verifier(essai, carnet);
  }
}

// ---- Deletions

struct CasSuppression {
  const char* nom;
  const char16_t* classe;
  // Fills the kept record (a record of the table's type) and answers the
  // school article that should be deleted (0: none).
  std::function<uint32_t(TEssai&, void* AGarde)> preparer;
  // The expected result: "" none, else "E:" or "A:" (error, non-error)
  // followed by its text; "%carnet%"-free texts only.
  std::function<std::string(TEssai&)> attendu;
  bool refuser = false;
};

// The teacher deletes the grade-book row as his program does: a copy kept
// in the grade book's deleted-article lists, then the row gone.
void SupprimerDuCarnet(TEssai& AEssai, const char16_t* AClasse, uint32_t ANumero) {
  TXiClientServeur_& table = *Table(AEssai.Bases.Carnet(), AClasse);
  AEssai.Bases.Carnet().ParametresTessarin()->GetArticlesSupprimes()->AjouterArticleSupprime(&table, ANumero);
  if (!table.TXiCourant::Supprimer(ANumero)) throw Exception(u"Suppression refusée dans le carnet");
}

// The kept copy of the deleted grade-book service of that ident.
void LireServiceGarde(TEssai& AEssai, uint32_t AIdent, void* AGarde) {
  TXiClientServeur_* copies = AEssai.Bases.Carnet().ParametresTessarin()->GetArticlesSupprimes()->GetArticles(
      Table(AEssai.Bases.Carnet(), u"TXiService"));
  if (copies == nullptr || !copies->CopierArticle(copies->GetNumeroDIdent(AIdent), AGarde))
    throw Exception(u"Service non gardé");
}

// A sub-service deleted in the grade book (after its sub-subject when
// AAvecSousMatiere): its kept copy and its school counterpart.
uint32_t SousServiceSupprimeDuCarnet(TEssai& AEssai, void* AGarde, bool AAvecSousMatiere) {
  const uint32_t service = Service(AEssai, EstSousService);
  auto& services = AEssai.Carnet<TypeService>(u"TXiService");
  const uint32_t carnet = AEssai.DansCarnet(u"TXiService", service);
  TypeService enregistrement;
  services.LireArticle(carnet, enregistrement);
  if (AAvecSousMatiere) SupprimerDuCarnet(AEssai, u"TXiSousMatiere", enregistrement.NumeroMatiere);
  SupprimerDuCarnet(AEssai, u"TXiService", carnet);
  LireServiceGarde(AEssai, enregistrement.Ident, AGarde);
  return service;
}

// A school bonus of the grade book's owner: a pupil's without one on the
// first period link of one of his whole-class services. Its number; ALien
// and AEleve: that link and pupil.
uint32_t BonusDuProprietaire(TEssai& AEssai, uint32_t& ALien, uint32_t& AEleve) {
  uint32_t professeur = 0;
  ALien = LienDeService(AEssai, professeur);
  AEssai.Proprietaire(professeur);
  AEleve = EleveSansBonus(AEssai, ALien);
  IPtr<IServiceRelationEleveService> service;
  ServiceTrv_RelationEleveService::ServiceRelationEleveService(AEssai.Bases.Ecole().Services(), service);
  uint32_t numero = 0;
  service->Creer(AEleve, ALien, Type_Note::ConstruireNote(3, 0), numero);
  return numero;
}

TEST(ImportTessarinSuppressions, SuppressionsDuCarnet) {
  static uint32_t numeroGarde = 0;
  static TypeService serviceGarde;
  static TypeSimulation simulationGarde;
  static TypeRelationEleveService bonusGarde;
  const std::vector<CasSuppression> cas = {
      {"service gardé, retrouvé à l'école : supprimé", u"TXiService",
       [](TEssai& E, void* AGarde) {
         const uint32_t service = Service(E, EstSousService);
         E.Carnet<TypeService>(u"TXiService").LireArticle(E.DansCarnet(u"TXiService", service),
                                                         *static_cast<TypeService*>(AGarde));
         return service;
       },
       [](TEssai&) { return std::string(); }},
      // The grade book no longer holds the service it deleted: the school's
      // is found from the kept copy itself, its references translated; one
      // to a row deleted before it, from that row's own kept copy.
      {"service supprimé du carnet : retrouvé à l'école par sa copie gardée, supprimé", u"TXiService",
       [](TEssai& E, void* AGarde) { return SousServiceSupprimeDuCarnet(E, AGarde, false); },
       [](TEssai&) { return std::string(); }},
      {"service supprimé du carnet après sa sous-matière : retrouvé à l'école, supprimé", u"TXiService",
       [](TEssai& E, void* AGarde) { return SousServiceSupprimeDuCarnet(E, AGarde, true); },
       [](TEssai&) { return std::string(); }},
      {"service gardé que le carnet ne tient plus : non trouvé", u"TXiService",
       [](TEssai& E, void* AGarde) {
         auto& garde = *static_cast<TypeService*>(AGarde);
         E.Carnet<TypeService>(u"TXiService")
             .LireArticle(E.DansCarnet(u"TXiService", Service(E, EstSousService)), garde);
         garde.NumeroProfesseur = 999999;
         serviceGarde = garde;
         return 0U;
       },
       [](TEssai&) {
         return "A:Article à supprimer non trouvé. Table TImportTessarinService, article dans tessarin [EstService = 0, "
                "NumeroMatiere = " +
                std::to_string(serviceGarde.NumeroMatiere) + ", NumeroClasse = " +
                std::to_string(serviceGarde.NumeroClasse) + ", NumeroGroupe = " +
                std::to_string(serviceGarde.NumeroGroupe) + ", NumeroProfesseur = 999999]";
       }},
      {"service dont l'école refuse la suppression : l'erreur du refus", u"TXiService",
       [](TEssai& E, void* AGarde) {
         const uint32_t service = Service(E, EstSousService);
         E.Carnet<TypeService>(u"TXiService").LireArticle(E.DansCarnet(u"TXiService", service),
                                                         *static_cast<TypeService*>(AGarde));
         return 0U;
       },
       [](TEssai&) { return std::string("E:Suppression interdite par l'essai"); }, true},
      {"simulation du propriétaire : supprimée", u"TXiSimulation",
       [](TEssai& E, void* AGarde) {
         const uint32_t professeur = Professeur(E);
         E.Proprietaire(professeur);
         uint32_t ecole = 0;
         const uint32_t carnet = SimulationDansLesDeux(E, professeur, ecole);
         E.Carnet<TypeSimulation>(u"TXiSimulation").LireArticle(carnet, *static_cast<TypeSimulation*>(AGarde));
         return ecole;
       },
       [](TEssai&) { return std::string(); }},
      {"simulation d'un autre professeur : non trouvée", u"TXiSimulation",
       [](TEssai& E, void* AGarde) {
         const uint32_t professeur = Professeur(E);
         E.Proprietaire(Professeur(E, [&](uint32_t N) { return N != professeur; }));
         uint32_t ecole = 0;
         const uint32_t carnet = SimulationDansLesDeux(E, professeur, ecole);
         E.Carnet<TypeSimulation>(u"TXiSimulation").LireArticle(carnet, *static_cast<TypeSimulation*>(AGarde));
         simulationGarde = *static_cast<TypeSimulation*>(AGarde);
         return 0U;
       },
       [](TEssai&) {
         return "A:Article à supprimer non trouvé. Table TXiSimulation, article [Libelle = Simulation de l'essai, "
                "NumeroProfesseur = " +
                std::to_string(simulationGarde.NumeroProfesseur) + "]";
       }},
      {"bonus d'un service du propriétaire : supprimé", u"TXiRelationEleveService",
       [](TEssai& E, void* AGarde) {
         uint32_t lien = 0;
         uint32_t eleve = 0;
         const uint32_t numero = BonusDuProprietaire(E, lien, eleve);
         auto& garde = *static_cast<TypeRelationEleveService*>(AGarde);
         garde.NumeroEleve = E.DansCarnet(u"TXiEleve", eleve);
         garde.NumeroRelationPeriodeNotationService = E.DansCarnet(u"TXiRelationPeriodeNotationService", lien);
         return numero;
       },
       [](TEssai&) { return std::string(); }},
      // The teacher deleted the period link, its bonuses with it: the kept
      // bonus, read back from the grade book's file, names its link by the
      // lists' ident only (its number is 0), and the link is a kept copy.
      {"bonus gardé avec son lien supprimé : retrouvé par la copie gardée du lien, supprimé",
       u"TXiRelationEleveService",
       [](TEssai& E, void* AGarde) {
         uint32_t lien = 0;
         uint32_t eleve = 0;
         const uint32_t numero = BonusDuProprietaire(E, lien, eleve);
         TBaseXiVlm& carnet = E.Bases.Carnet();
         const uint32_t lienCarnet = E.DansCarnet(u"TXiRelationPeriodeNotationService", lien);
         const uint32_t identLien = carnet.XiRelationPeriodeNotationService()->GetIdentDeNumero(lienCarnet);
         for (const uint32_t bonus :
              carnet.XiRelationEleveService()->NumerosRelationsDeRelationPeriodeNotationService(lienCarnet).VersTableau())
           SupprimerDuCarnet(E, u"TXiRelationEleveService", bonus);
         TCardinalDynArray ects;
         carnet.XiECTSEleve()->NumerosECTSDeRelationPeriodeNotationService(lienCarnet, ects);
         for (const uint32_t ligne : ects) SupprimerDuCarnet(E, u"TXiECTSEleve", ligne);
         SupprimerDuCarnet(E, u"TXiRelationPeriodeNotationService", lienCarnet);
         auto& garde = *static_cast<TypeRelationEleveService*>(AGarde);
         garde.Ident = 777777;
         garde.NumeroEleve = E.DansCarnet(u"TXiEleve", eleve);
         garde.NumeroRelationPeriodeNotationService = 0;
         garde.Bonus = Type_Note::ConstruireNote(3, 0);
         TXiClientServeur_& bonusCarnet = *Table(carnet, u"TXiRelationEleveService");
         TArticlesSupprimes::TReferenceConservee reference;
         for (const TInfoChamp* champ : bonusCarnet.GetInfosChamps()->GetListeChamps())
           if (champ->NomChamp() == u"NumeroRelationPeriodeNotationService") reference.Offset = champ->Offset();
         reference.Destination = Table(carnet, u"TXiRelationPeriodeNotationService");
         reference.Ident = identLien;
         carnet.ParametresTessarin()->GetArticlesSupprimes()->AjouterCopie(&bonusCarnet, AGarde, {reference});
         return numero;
       },
       [](TEssai&) { return std::string(); }},
      {"bonus absent de l'école : non trouvé", u"TXiRelationEleveService",
       [](TEssai& E, void* AGarde) {
         uint32_t professeur = 0;
         const uint32_t lien = LienDeService(E, professeur);
         E.Proprietaire(professeur);
         auto& garde = *static_cast<TypeRelationEleveService*>(AGarde);
         garde.NumeroEleve = E.DansCarnet(u"TXiEleve", EleveSansBonus(E, lien));
         garde.NumeroRelationPeriodeNotationService = E.DansCarnet(u"TXiRelationPeriodeNotationService", lien);
         bonusGarde = garde;
         return 0U;
       },
       [](TEssai&) {
         return "A:Article à supprimer non trouvé. Table TXiRelationEleveService, article [NumeroEleve = " +
                std::to_string(bonusGarde.NumeroEleve) +
                ", NumeroRelationPeriodeService = " + std::to_string(bonusGarde.NumeroRelationPeriodeNotationService) +
                "]";
       }},
  };
  for (const CasSuppression& c : cas) {
    SCOPED_TRACE(c.nom);
    TEssai essai;
    TXiClientServeur_& table = *Table(essai.Bases.Ecole(), c.classe);
    void* garde = table.AllouerBufferTmp(true);
    table.InitialiserArticle(garde);
    numeroGarde = c.preparer(essai, garde);
    const uint32_t nombre = table.NbArticles();
    IPtr<IResultat> resultat;
    {
      std::unique_ptr<TRefusSuppression> refus;
      if (c.refuser) refus = std::make_unique<TRefusSuppression>(&table);
      resultat = essai.Supprimer(c.classe, garde);
    }
    table.LibererBufferTmp(garde, true);
    const std::string attendu = c.attendu(essai);
    if (attendu.empty()) {
      EXPECT_FALSE(resultat) << (resultat ? Texte(resultat->GetMessage()) : "");
    } else {
      ASSERT_TRUE(resultat);
      EXPECT_EQ(resultat->EstErreur(), attendu[0] == 'E');
      EXPECT_EQ(dynamic_cast<TVlmResultatImportTessarin*>(resultat.get()) != nullptr, attendu[0] == 'A');
      EXPECT_EQ(Texte(resultat->GetMessage()), attendu.substr(2));
    }
    if (numeroGarde != 0)
      EXPECT_FALSE(table.ArticleExiste(numeroGarde));
    else
      EXPECT_EQ(table.NbArticles(), nombre);
  }
}

// ---- The owner missing from the grade book

TEST(ImportTessarinProprietaire, ProprietaireIntrouvable) {
  TEssai essai;
  // The grade book names a teacher it does not hold.
  essai.Bases.Carnet().ParametresPropriete()->SetIdentProfesseurProprietaire(0x7FFFFFF0);
  uint32_t professeur = 0;
  const uint32_t lien = LienDeService(essai, professeur);
  const uint32_t simulation = AjouterDepuisDefauts<TypeSimulation>(
      essai.Carnet<TypeSimulation>(u"TXiSimulation"), [&](TypeSimulation& A) {
        A.Libelle = u"Simulation sans propriétaire";
        A.NumeroProfesseur = essai.DansCarnet(u"TXiProfesseur", professeur);
      });
  const uint32_t bonus = AjouterDepuisDefauts<TypeRelationEleveService>(
      essai.Carnet<TypeRelationEleveService>(u"TXiRelationEleveService"), [&](TypeRelationEleveService& A) {
        A.NumeroEleve = essai.DansCarnet(u"TXiEleve", EleveSansBonus(essai, lien));
        A.NumeroRelationPeriodeNotationService = essai.DansCarnet(u"TXiRelationPeriodeNotationService", lien);
        A.Bonus = Type_Note::ConstruireNote(1, 0);
      });
  const std::vector<std::pair<const char16_t*, uint32_t>> articles = {
      {u"TXiService", essai.DansCarnet(u"TXiService", Service(essai, EstSousService))},
      {u"TXiSimulation", simulation},
      {u"TXiRelationPeriodeNotationClasse",
       BaseScolaireVerifieeEssai::Article(Table(essai.Bases.Carnet(), u"TXiRelationPeriodeNotationClasse"))},
      {u"TXiRelationPeriodeNotationService", essai.DansCarnet(u"TXiRelationPeriodeNotationService", lien)},
      {u"TXiRelationEleveService", bonus},
  };
  for (const auto& [classe, numero] : articles) {
    SCOPED_TRACE(Texte(classe));
    const uint32_t nombre = Table(essai.Bases.Ecole(), classe)->NbArticles();
    const IPtr<IResultat> resultat = essai.Importer(classe, numero);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(Texte(resultat->GetMessage()), "Professeur propriétaire non trouvé dans la base Tessarin");
    EXPECT_FALSE(essai.ACorrespondance(classe, numero));
    EXPECT_EQ(Table(essai.Bases.Ecole(), classe)->NbArticles(), nombre);
  }
}

}  // namespace ImportateursEleveProfesseurServiceTest

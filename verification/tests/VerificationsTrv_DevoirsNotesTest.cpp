// The business checks of the assessments, of their links to services, of
// the pupils' marks and of the general coefficients, and the own corrector
// of a link's principal period, over the generated school base read anew
// for each case with the product's local services: each fault reported
// under 13 with its text and repaired through the services of the base,
// then 12 finding nothing (or what the check keeps on purpose).
#include "verification/VerificationsTrv_DevoirsNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Erreur.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "queries/RequetesVisuVlm_Devoir.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"
#include "verification/OptionsVerification.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/ServiceRefuseEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_DevoirsNotesTest {

namespace {

using BaseScolaireVerifieeEssai::AvecNumero;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using GenerateurBaseScolaire::ChercherLigneEssai;
using GenerateurBaseScolaire::CreerLigneEssai;
using GenerateurBaseScolaire::ModifierLigneEssai;

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;

const std::string cMetierDevoir = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurDevoir)\r\n";
const std::string cMetierLien = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurRelationDevoirService)\r\n";
const std::string cMetierNote = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurNoteDEleve)\r\n";
const std::string cMetierCoefficient =
    "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurCoefficientGeneral)\r\n";

// The program's declared verifier of the table, with this unit's checks
// registered as the program's start registers them.
std::string Verifier(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  EnregistrerVerificationsDevoirsNotes();
  return BaseScolaireVerifieeEssai::VerifierTable(ABase, ATable, AOptions);
}

std::string Remplacer(std::string ATexte, const std::string& AMarque, const std::string& AValeur) {
  for (size_t p = ATexte.find(AMarque); p != std::string::npos; p = ATexte.find(AMarque, p + AValeur.size()))
    ATexte.replace(p, AMarque.size(), AValeur);
  return ATexte;
}

// A class service of the generated base with an assessment marked for its
// class's pupils; its link to the assessment; its class.
struct TDevoirDeClasse {
  uint32_t Service = 0, Devoir = 0, Lien = 0, Classe = 0;
};

TDevoirDeClasse DevoirDeClasse(TBaseXiVlm& B, int32_t ARang = 0) {
  TDevoirDeClasse trouve;
  int32_t rang = 0;
  for (const uint32_t lien : *B.XiRelationDevoirService()) {
    TypeRelationDevoirService relation;
    TypeService service;
    TypeDevoir devoir;
    if (!B.XiRelationDevoirService()->TryLireArticle(lien, relation) ||
        !B.XiService()->TryLireArticle(relation.NumeroService, service) || service.NumeroClasse == 0 ||
        service.NumeroGroupe != 0 || !B.XiDevoir()->TryLireArticle(relation.NumeroDevoir, devoir) ||
        devoir.NumeroService != relation.NumeroService ||
        B.XiNoteDEleve()->NumerosNotesDeDevoir(relation.NumeroDevoir).Count() == 0)
      continue;
    if (rang++ < ARang) continue;
    trouve = {relation.NumeroService, relation.NumeroDevoir, lien, service.NumeroClasse};
    break;
  }
  EXPECT_NE(trouve.Lien, 0u);
  return trouve;
}

// Another subject service of the same class, linked to its periods.
uint32_t AutreServiceDeClasse(TBaseXiVlm& B, uint32_t AService, uint32_t AClasse) {
  for (const uint32_t numero : *B.XiService()) {
    TypeService autre;
    if (numero != AService && B.XiService()->TryLireArticle(numero, autre) && autre.NumeroClasse == AClasse &&
        autre.NumeroGroupe == 0 && autre.GenreService == GS_Matiere &&
        B.XiRelationPeriodeNotationService()->NumerosRelationsDeService(numero).Count() >= 3)
      return numero;
  }
  return 0;
}

// A new assessment of the service, on a school day of the first trimester
// of the generated base's year.
uint32_t NouveauDevoir(TBaseXiVlm& B, uint32_t AService, TDateTime ADate, uint8_t AMarque) {
  return CreerLigneEssai<TXiDevoir, TypeDevoir>(*B.XiDevoir(), [&](TypeDevoir& ADevoir) {
    ADevoir.IdentifiantGUID.D1 = 0x7E57D000u + AMarque;
    ADevoir.IdentifiantGUID.D4[7] = AMarque;
    ADevoir.NumeroService = AService;
    ADevoir.DateDevoir = ADate;
    ADevoir.DateCreation = ADate - 2 + AMarque / 86400.0;
  });
}

uint32_t NouveauLien(TBaseXiVlm& B, uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
  return CreerLigneEssai<TXiRelationDevoirService, TypeRelationDevoirService>(
      *B.XiRelationDevoirService(), [&](TypeRelationDevoirService& ALien) {
        ALien.NumeroDevoir = ADevoir;
        ALien.NumeroService = AService;
        ALien.NumeroPeriodeNotationPrincipale = APrincipale;
        ALien.NumeroPeriodeNotationSecondaire = ASecondaire;
      });
}

// A group-only service of the generated base (a Latin option), and three
// parts of it in three classes, made for the case: same subject, group and
// teacher, the group service as parent.
struct TServiceDeGroupe {
  uint32_t Groupe = 0;
  std::vector<uint32_t> Parties;
  std::vector<uint32_t> Classes;
};

TServiceDeGroupe ServiceDeGroupe(TBaseXiVlm& B) {
  TServiceDeGroupe g;
  TXiService& services = *B.XiService();
  // One without assessments of its own: the parts made here are all its
  // assessments would have to be linked to.
  for (const uint32_t numero : services) {
    TypeService lu;
    if (services.TryLireArticle(numero, lu) && lu.NumeroClasse == 0 && lu.NumeroGroupe != 0 &&
        B.XiDevoir()->NumerosDevoirsDeService(numero).Count() == 0) {
      g.Groupe = numero;
      break;
    }
  }
  EXPECT_NE(g.Groupe, 0u);
  // Its first trimester, which its parts read.
  if (B.XiRelationPeriodeNotationService()->NumerosRelationsDeService(g.Groupe).Count() == 0)
    CreerLigneEssai<TXiRelationPeriodeNotationService, TypeRelationPeriodeNotationService>(
        *B.XiRelationPeriodeNotationService(), [&](TypeRelationPeriodeNotationService& ALien) {
          ALien.NumeroPeriodeNotation = B.XiPeriodeNotation()->PremierePeriodeDeGenreNotation(TypeGenreNotation::Trimestrielle);
          ALien.NumeroService = g.Groupe;
          ALien.PeriodeActive = true;
        });
  TypeService groupe;
  services.LireArticle(g.Groupe, groupe);
  for (const uint32_t classe : *B.XiClasse()) {
    if (g.Classes.size() == 3) break;
    g.Classes.push_back(classe);
  }
  EXPECT_EQ(g.Classes.size(), 3u);
  for (const uint32_t classe : g.Classes)
    g.Parties.push_back(CreerLigneEssai<TXiService, TypeService>(services, [&](TypeService& APartie) {
      APartie.GenreService = groupe.GenreService;
      APartie.NumeroMatiere = groupe.NumeroMatiere;
      APartie.NumeroProfesseur = groupe.NumeroProfesseur;
      APartie.NumeroGroupe = groupe.NumeroGroupe;
      APartie.NumeroClasse = classe;
      APartie.IdentServicePere = groupe.Ident;
    }));
  return g;
}

uint32_t PremierePeriodeDeClasse(TBaseXiVlm& B, uint32_t AClasse) {
  TypeClasse classe;
  B.XiClasse()->LireArticle(AClasse, classe);
  return B.XiPeriodeNotation()->PremierePeriodeDeGenreNotation(classe.GenreNotation);
}

uint32_t PeriodeDuLien(TBaseXiVlm& B, uint32_t ALien, bool APrincipale) {
  TypeRelationDevoirService lien;
  B.XiRelationDevoirService()->LireArticle(ALien, lien);
  return APrincipale ? lien.NumeroPeriodeNotationPrincipale : lien.NumeroPeriodeNotationSecondaire;
}

// A service that refuses every call, in place of the verified base's own
// for one case.
template <class I>
using TRefusDuService = ServiceRefuseEssai::TRefus<I>;

// The messages of an error tree as the table verifier chains them.
std::string TexteDe(IPtr<IErreur> AErreur) {
  Chaine texte;
  if (AErreur) TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, AErreur);
  return VersUtf8(texte);
}

}  // namespace

// Every assessment has its links: a group assessment those to each of its
// parts, any other the one to its own service; the correction makes them
// in the verified base with the first period of each part's class.
TEST(DevoirsNotes, RelationsDesDevoirs) {
  struct TCas {
    const char* Nom;
    bool DeGroupe;
    int32_t PartiesLiees;  // group: the first ones linked beforehand
    std::string Rapport;
  };
  const TCas cas[] = {
      {"devoir de groupe, une partie liée sur trois: deux liens faits", true, 1,
       cMetierDevoir + "2 RelationsDevoirService manquantes"},
      {"devoir de groupe, toutes les parties liées: rien", true, 3, ""},
      {"devoir de classe sans son lien: fait", false, 0, cMetierDevoir + "1 RelationsDevoirService manquantes"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    std::vector<uint32_t> services;
    std::vector<uint32_t> classes;
    uint32_t devoir = 0;
    if (c.DeGroupe) {
      const TServiceDeGroupe g = ServiceDeGroupe(base);
      devoir = NouveauDevoir(base, g.Groupe, EncodeDate(2025, 10, 7), 1);
      ASSERT_NE(devoir, 0u);
      for (int32_t i = 0; i < c.PartiesLiees; ++i)
        ASSERT_NE(NouveauLien(base, devoir, g.Parties[i], PremierePeriodeDeClasse(base, g.Classes[i]), 0), 0u);
      services = g.Parties;
      classes = g.Classes;
    } else {
      const TDevoirDeClasse d = DevoirDeClasse(base);
      base.XiRelationDevoirService()->Supprimer(d.Lien);
      devoir = d.Devoir;
      services = {d.Service};
      classes = {d.Classe};
    }
    const int32_t avant = base.XiRelationDevoirService()->NbArticles();
    EXPECT_EQ(Verifier(base, u"TXiDevoir", cCorrection), c.Rapport);
    EXPECT_EQ(Verifier(base, u"TXiDevoir", cDetection), "");
    const int32_t manquants = c.DeGroupe ? 3 - c.PartiesLiees : 1;
    EXPECT_EQ(base.XiRelationDevoirService()->NbArticles(), avant + manquants);
    for (size_t i = 0; i < services.size(); ++i) {
      const uint32_t lien = base.XiRelationDevoirService()->NumeroRelation(devoir, services[i]);
      ASSERT_NE(lien, 0u) << i;
      EXPECT_EQ(PeriodeDuLien(base, lien, true), PremierePeriodeDeClasse(base, classes[i])) << i;
      EXPECT_EQ(PeriodeDuLien(base, lien, false), 0u) << i;
    }
  }
}

// The service of a link agrees with its assessment's: a part of the
// group service passes as it is; an assessment of another service whose
// marked pupils are all in the link's class is moved to it by the
// correction only (a run that reports changes nothing); one pupil outside
// the class makes the link go.
TEST(DevoirsNotes, ServiceDesRelationsDevoirService) {
  struct TCas {
    const char* Nom;
    bool PartieDeGroupe;
    bool EleveHorsClasse;
    TypeOptionsVerification Options;
    std::string Rapport;  // "{n}": the link
    std::string RapportApres;
    bool Deplace;     // the assessment is the link's service's afterwards
    bool LienGarde;
  };
  const std::string incoherent = "NumeroService incohérent (Table TXiRelationDevoirService ArticleNumero {n})";
  const TCas cas[] = {
      {"partie du service de groupe du devoir: passe", true, false, cCorrection, "", "", false, true},
      {"devoir d'un autre service, élèves dans la classe: déplacé par la correction", false, false, cCorrection,
       cMetierLien + incoherent, "", true, true},
      {"le même, signalé seulement: rien ne change", false, false, cDetection, cMetierLien + incoherent,
       cMetierLien + incoherent, false, true},
      {"un élève noté hors de la classe: lien supprimé", false, true, cCorrection,
       cMetierLien + incoherent + "\r\nSuppression article effectuée", "", false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    uint32_t lien = 0, devoir = 0, serviceDuLien = 0, serviceAvant = 0;
    if (c.PartieDeGroupe) {
      const TServiceDeGroupe g = ServiceDeGroupe(base);
      devoir = NouveauDevoir(base, g.Groupe, EncodeDate(2025, 10, 7), 2);
      serviceDuLien = g.Parties[0];
      serviceAvant = g.Groupe;
      // A period of the group service: the part reads the group's period links.
      TypeRelationPeriodeNotationService periode;
      base.XiRelationPeriodeNotationService()->LireArticle(
          base.XiRelationPeriodeNotationService()->NumerosRelationsDeService(g.Groupe).Element(0), periode);
      lien = NouveauLien(base, devoir, serviceDuLien, periode.NumeroPeriodeNotation, 0);
    } else {
      const TDevoirDeClasse d = DevoirDeClasse(base);
      devoir = d.Devoir;
      serviceAvant = d.Service;
      serviceDuLien = AutreServiceDeClasse(base, d.Service, d.Classe);
      ASSERT_NE(serviceDuLien, 0u);
      lien = d.Lien;
      ModifierLigneEssai<TXiRelationDevoirService, TypeRelationDevoirService>(
          *base.XiRelationDevoirService(), lien,
          [&](TypeRelationDevoirService& ALien) { ALien.NumeroService = serviceDuLien; });
      if (c.EleveHorsClasse) {
        TypeDevoir lu;
        base.XiDevoir()->LireArticle(devoir, lu);
        uint32_t dehors = 0;
        for (const uint32_t numero : *base.XiEleve()) {
          const uint32_t classe = base.RequetesEleve()->ClasseDEleveALaDate(numero, lu.DateDevoir);
          if (classe != 0 && classe != d.Classe) {
            dehors = numero;
            break;
          }
        }
        ASSERT_NE(dehors, 0u);
        const uint32_t noteDehors =
            CreerLigneEssai<TXiNoteDEleve, TypeNoteDEleve>(*base.XiNoteDEleve(), [&](TypeNoteDEleve& ANote) {
              ANote.NumeroEleve = dehors;
              ANote.NumeroDevoir = devoir;
              ANote.Note = Type_Note::ConstruireNote(11, 0);
            });
        ASSERT_NE(noteDehors, 0u);
      }
    }
    EXPECT_EQ(Verifier(base, u"TXiRelationDevoirService", c.Options), AvecNumero(c.Rapport, lien));
    EXPECT_EQ(Verifier(base, u"TXiRelationDevoirService", cDetection), AvecNumero(c.RapportApres, lien));
    TypeDevoir apres;
    base.XiDevoir()->LireArticle(devoir, apres);
    EXPECT_EQ(apres.NumeroService, c.Deplace ? serviceDuLien : serviceAvant);
    EXPECT_EQ(base.XiRelationDevoirService()->ArticleExiste(lien), c.LienGarde);
  }
}

// The periods of a link are active periods of its service: an inactive
// one is activated, a missing one made, by one correction; a link of a
// part of a group service reads its group service's period links, which a
// creation on the part does not make: the fault is told once, then the
// verification goes on.
TEST(DevoirsNotes, PeriodesDesRelationsDevoirService) {
  struct TCas {
    const char* Nom;
    // Given the base and a class link, damages it and answers the link
    // the check is about.
    std::function<uint32_t(TBaseXiVlm&, const TDevoirDeClasse&)> Preparer;
    std::string Rapport;  // "{n}": the link, "{p}": its principal period, "{s}": its service
    std::string RapportApres;
  };
  const auto lienDePeriode = [](TBaseXiVlm& B, const TDevoirDeClasse& D) {
    return B.XiRelationPeriodeNotationService()->NumeroRelation(PeriodeDuLien(B, D.Lien, true), D.Service);
  };
  const auto desactiver = [](TBaseXiVlm& B, uint32_t ALienDePeriode) {
    ModifierLigneEssai<TXiRelationPeriodeNotationService, TypeRelationPeriodeNotationService>(
        *B.XiRelationPeriodeNotationService(), ALienDePeriode,
        [](TypeRelationPeriodeNotationService& ALien) { ALien.PeriodeActive = false; });
  };
  // The first link of the service on the principal period: the one the
  // verification meets first.
  const auto premierLienDeLaPeriode = [](TBaseXiVlm& B, const TDevoirDeClasse& D) {
    const uint32_t periode = PeriodeDuLien(B, D.Lien, true);
    return ChercherLigneEssai<TXiRelationDevoirService, TypeRelationDevoirService>(
        *B.XiRelationDevoirService(), [&](const TypeRelationDevoirService& ALien) {
          return ALien.NumeroService == D.Service && ALien.NumeroPeriodeNotationPrincipale == periode;
        });
  };
  const TCas cas[] = {
      {"période principale active, pas de secondaire: passe",
       [](TBaseXiVlm&, const TDevoirDeClasse& D) { return D.Lien; }, "", ""},
      {"période principale inactive: activée",
       [&](TBaseXiVlm& B, const TDevoirDeClasse& D) {
         desactiver(B, lienDePeriode(B, D));
         return premierLienDeLaPeriode(B, D);
       },
       cMetierLien + "\r\nLa période notation principale n'est pas active (Table TXiRelationDevoirService "
                     "ArticleNumero {n})",
       ""},
      {"période secondaire inactive: activée",
       [](TBaseXiVlm& B, const TDevoirDeClasse& D) {
         // The year, which no assessment of the service has as principal
         // period: an inactive link of the service, the link's second one.
         const uint32_t annee = B.XiPeriodeNotation()->PremierePeriodeDeGenreNotation(TypeGenreNotation::Annuelle);
         EXPECT_EQ(B.XiRelationPeriodeNotationService()->NumeroRelation(annee, D.Service), 0u);
         const uint32_t inactif =
             CreerLigneEssai<TXiRelationPeriodeNotationService, TypeRelationPeriodeNotationService>(
                 *B.XiRelationPeriodeNotationService(), [&](TypeRelationPeriodeNotationService& ALien) {
                   ALien.NumeroPeriodeNotation = annee;
                   ALien.NumeroService = D.Service;
                   ALien.PeriodeActive = false;
                 });
         EXPECT_NE(inactif, 0u);
         InjecterValeur(B.XiRelationDevoirService(), D.Lien, u"NumeroPeriodeNotationSecondaire", annee);
         return D.Lien;
       },
       cMetierLien + "La période notation secondaire n'est pas active (Table TXiRelationDevoirService ArticleNumero {n})",
       ""},
      {"période principale sans lien du service: lien fait",
       [](TBaseXiVlm& B, const TDevoirDeClasse& D) {
         const uint32_t annee = B.XiPeriodeNotation()->PremierePeriodeDeGenreNotation(TypeGenreNotation::Annuelle);
         EXPECT_EQ(B.XiRelationPeriodeNotationService()->NumeroRelation(annee, D.Service), 0u);
         InjecterValeur(B.XiRelationDevoirService(), D.Lien, u"NumeroPeriodeNotationPrincipale", annee);
         return D.Lien;
       },
       cMetierLien + "\r\nIl n'y a pas de RelationPeriodeNotationService pour la période principale ({p}) et le "
                     "service ({s}) (Table TXiRelationDevoirService ArticleNumero {n})",
       ""},
      {"partie d'un service de groupe sans la période: dit une fois, puis la vérification continue",
       [](TBaseXiVlm& B, const TDevoirDeClasse&) {
         const TServiceDeGroupe g = ServiceDeGroupe(B);
         const uint32_t devoir = NouveauDevoir(B, g.Groupe, EncodeDate(2025, 10, 7), 3);
         // The year: the group service is linked to the trimesters only.
         const uint32_t annee = B.XiPeriodeNotation()->PremierePeriodeDeGenreNotation(TypeGenreNotation::Annuelle);
         EXPECT_EQ(B.XiRelationPeriodeNotationService()->NumeroRelation(annee, g.Groupe), 0u);
         return NouveauLien(B, devoir, g.Parties[0], annee, 0);
       },
       cMetierLien + "\r\nIl n'y a pas de RelationPeriodeNotationService pour la période principale ({p}) et le "
                     "service ({s}) (Table TXiRelationDevoirService ArticleNumero {n})",
       cMetierLien + "\r\nIl n'y a pas de RelationPeriodeNotationService pour la période principale ({p}) et le "
                     "service ({s}) (Table TXiRelationDevoirService ArticleNumero {n})"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    const TDevoirDeClasse d = DevoirDeClasse(base);
    const uint32_t lien = c.Preparer(base, d);
    ASSERT_NE(lien, 0u);
    TypeRelationDevoirService relation;
    base.XiRelationDevoirService()->LireArticle(lien, relation);
    const auto attendu = [&](const std::string& ATexte) {
      return Remplacer(Remplacer(AvecNumero(ATexte, lien), "{p}", std::to_string(relation.NumeroPeriodeNotationPrincipale)),
                       "{s}", std::to_string(relation.NumeroService));
    };
    EXPECT_EQ(Verifier(base, u"TXiRelationDevoirService", cCorrection), attendu(c.Rapport));
    EXPECT_EQ(Verifier(base, u"TXiRelationDevoirService", cDetection), attendu(c.RapportApres));
    // A link without secondary period gives its service no link of period 0.
    EXPECT_EQ(base.XiRelationPeriodeNotationService()->NumeroRelation(0, relation.NumeroService), 0u);
    if (!c.RapportApres.empty()) continue;
    bool active = false;
    for (const uint32_t periode : {relation.NumeroPeriodeNotationPrincipale, relation.NumeroPeriodeNotationSecondaire}) {
      if (periode == 0) continue;
      const uint32_t lienDePeriodeApres =
          base.XiRelationPeriodeNotationService()->NumeroRelationEffective(periode, relation.NumeroService);
      ASSERT_NE(lienDePeriodeApres, 0u);
      TypeRelationPeriodeNotationService lu;
      base.XiRelationPeriodeNotationService()->LireArticle(lienDePeriodeApres, lu);
      active = lu.PeriodeActive;
      EXPECT_TRUE(active) << periode;
    }
  }
}

// The period links' service refusing the repair: the refusal is the
// account, the link is as it was, and the verification goes on to the
// other links.
TEST(DevoirsNotes, PeriodesDesRelationsRefuseesParLeService) {
  TBaseScolaireVerifiee B;
  TBaseXiVlm& base = B.Base();
  const TDevoirDeClasse d = DevoirDeClasse(base);
  const uint32_t annee = base.XiPeriodeNotation()->PremierePeriodeDeGenreNotation(TypeGenreNotation::Annuelle);
  ASSERT_EQ(base.XiRelationPeriodeNotationService()->NumeroRelation(annee, d.Service), 0u);
  InjecterValeur(base.XiRelationDevoirService(), d.Lien, u"NumeroPeriodeNotationPrincipale", annee);
  const ServiceRefuseEssai::TRefus<IServiceRelationPeriodeNotationService> refus(base);
  const std::string rapport = Verifier(base, u"TXiRelationDevoirService", cCorrection);
  const std::string table = " (Table TXiRelationDevoirService ArticleNumero " + std::to_string(d.Lien) + ")";
  EXPECT_NE(rapport.find("Il n'y a pas de RelationPeriodeNotationService pour la période principale (" +
                         std::to_string(annee) + ") et le service (" + std::to_string(d.Service) + ")" + table +
                         "\r\nModification article impossible ("),
            std::string::npos)
      << rapport;
  EXPECT_EQ(base.XiRelationPeriodeNotationService()->NumeroRelation(annee, d.Service), 0u);
  EXPECT_EQ(PeriodeDuLien(base, d.Lien, true), annee);
}

// A principal period 0 is the references' fault, which the own corrector
// mends before the business checks; the check itself, asked about such a
// link, reports the missing principal link and, for a subject service, the
// missing secondary link too (the secondary message holds the principal
// one).
TEST(DevoirsNotes, PeriodePrincipaleZeroDevantLaVerification) {
  TBaseScolaireVerifiee B;
  TBaseXiVlm& base = B.Base();
  const TDevoirDeClasse d = DevoirDeClasse(base);
  InjecterValeur(base.XiRelationDevoirService(), d.Lien, u"NumeroPeriodeNotationPrincipale", 0);
  TVerificateurPeriodeNotationDeRelation verification;
  verification.Init(&base, base.XiRelationDevoirService());
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(cDetection);
  IPtr<IErreur> erreur;
  verification.Tester(d.Lien, options.get(), erreur);
  const std::string table = " (Table TXiRelationDevoirService ArticleNumero " + std::to_string(d.Lien) + ")";
  EXPECT_EQ(TexteDe(erreur), "Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (0) et le "
                             "service (" + std::to_string(d.Service) + ")" + table +
                                 "\r\nIl n'y a pas de RelationPeriodeNotationService pour la période principale (0) "
                                 "et le service (" + std::to_string(d.Service) + ")" + table);
}

// The own corrector of the principal period: the secondary period when
// there is one, else the service's first period not closed for marks; a
// service with no period at all cannot be mended.
TEST(DevoirsNotes, CorrecteurPeriodePrincipale) {
  struct TCas {
    const char* Nom;
    bool AvecSecondaire;
    bool SansPeriodes;
    std::string Compte;
  };
  const TCas cas[] = {
      {"période secondaire: devient la principale", true, false, "Modification article effectuée"},
      {"pas de secondaire: la première période ouverte du service", false, false, "Modification article effectuée"},
      {"service sans période: impossible", false, true, "Modification article impossible"},
  };
  const std::string reference = "TXiRelationDevoirService : NumeroPeriodeNotationPrincipale -> TXiPeriodeNotation";
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    const TDevoirDeClasse d = DevoirDeClasse(base);
    const TypeListeCardinal periodes = base.XiRelationPeriodeNotationService()->NumerosRelationsDeService(d.Service);
    ASSERT_GE(periodes.Count(), 2);
    TypeRelationPeriodeNotationService seconde;
    base.XiRelationPeriodeNotationService()->LireArticle(periodes.Element(1), seconde);
    if (c.AvecSecondaire)
      InjecterValeur(base.XiRelationDevoirService(), d.Lien, u"NumeroPeriodeNotationSecondaire",
                     seconde.NumeroPeriodeNotation);
    TypeListeCardinal ouvertes;
    base.RequetesServiceNotation()->RelationsPeriodesNonClotureesDuService(d.Service, ouvertes);
    ASSERT_GT(ouvertes.Count(), 0);
    TypeRelationPeriodeNotationService ouverte;
    base.XiRelationPeriodeNotationService()->LireArticle(ouvertes.Element(0), ouverte);
    if (c.SansPeriodes)
      for (int32_t i = 0; i < periodes.Count(); ++i) {
        base.XiRelationPeriodeNotationService()->Supprimer(periodes.Element(i));
        ASSERT_FALSE(base.XiRelationPeriodeNotationService()->ArticleExiste(periodes.Element(i)));
      }
    InjecterValeur(base.XiRelationDevoirService(), d.Lien, u"NumeroPeriodeNotationPrincipale", 0);
    const std::string rapport = Verifier(base, u"TXiRelationDevoirService", cCorrection);
    EXPECT_NE(rapport.find(AvecNumero("Article numéro {n} :  " + reference + "\r\n   " + reference + " - " + c.Compte +
                                          " (Table TXiRelationDevoirService ArticleNumero {n})",
                                      d.Lien)),
              std::string::npos)
        << rapport;
    if (c.SansPeriodes) {
      EXPECT_EQ(PeriodeDuLien(base, d.Lien, true), 0u);
      continue;
    }
    EXPECT_EQ(Verifier(base, u"TXiRelationDevoirService", cDetection), "");
    EXPECT_EQ(PeriodeDuLien(base, d.Lien, true),
              c.AvecSecondaire ? seconde.NumeroPeriodeNotation : ouverte.NumeroPeriodeNotation);
    EXPECT_EQ(PeriodeDuLien(base, d.Lien, false), 0u);
  }
}

// A pupil with a mark has a class on the assessment's date: a special
// mark (absent) of a pupil without class is reported and deleted, a
// numeric one (12.50) reported and kept.
TEST(DevoirsNotes, NotesDElevesSansClasse) {
  struct TCas {
    const char* Nom;
    TypeNote Note;
    const char* Texte;
    bool Gardee;
  };
  const TCas cas[] = {
      {"absent: signalée et supprimée", cNoteAbsent, "Abs", false},
      {"12.50: signalée et gardée", Type_Note::ConstruireNote(12, 50), "12,50", true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    const TDevoirDeClasse d = DevoirDeClasse(base);
    // A pupil of the class, marked in an assessment of a day before the
    // year, when he had no class.
    const uint32_t eleve = base.XiNoteDEleve()->NumerosElevesDeDevoir(d.Devoir).Element(0);
    const uint32_t devoir = NouveauDevoir(base, d.Service, EncodeDate(2020, 3, 2), 4);
    ASSERT_NE(devoir, 0u);
    ASSERT_EQ(base.RequetesEleve()->ClasseDEleveALaDate(eleve, EncodeDate(2020, 3, 2)), 0u);
    const uint32_t note = CreerLigneEssai<TXiNoteDEleve, TypeNoteDEleve>(*base.XiNoteDEleve(), [&](TypeNoteDEleve& ANote) {
      ANote.NumeroEleve = eleve;
      ANote.NumeroDevoir = devoir;
      ANote.Note = c.Note;
    });
    ASSERT_NE(note, 0u);
    TypeEleve lu;
    base.XiEleve()->LireArticle(eleve, lu);
    const std::string rapport = cMetierNote + "Vérification > L'élève " + VersUtf8(lu.Nom) + " " + VersUtf8(lu.Prenom) +
                                " a une note (" + c.Texte + ") mais pas de classe à la date du devoir " +
                                VersUtf8(base.RequetesVisuDevoir()->DescriptionDevoir(devoir)) + " ";
    EXPECT_NE(rapport.find("Ident = "), std::string::npos);
    EXPECT_EQ(Verifier(base, u"TXiNoteDEleve", cCorrection), rapport);
    EXPECT_EQ(Verifier(base, u"TXiNoteDEleve", cDetection), c.Gardee ? rapport : "");
    EXPECT_EQ(base.XiNoteDEleve()->ArticleExiste(note), c.Gardee);
  }
}

// One verifier over several walks of the marks: a class given to the
// pupil at the assessment's date between two walks, then taken back, counts
// on the next walk, and the test of the mark alone, outside a walk, reads
// the memberships as they are.
TEST(DevoirsNotes, NoteSansClasseDUneVerificationALAutre) {
  BaseScolaireVerifieeEssai::TVerificationEnCours declares;
  TBaseXiVlm& base = declares.Base();
  const TDevoirDeClasse d = DevoirDeClasse(base);
  const uint32_t eleve = base.XiNoteDEleve()->NumerosElevesDeDevoir(d.Devoir).Element(0);
  const TDateTime date = EncodeDate(2020, 3, 2);
  const uint32_t devoir = NouveauDevoir(base, d.Service, date, 5);
  ASSERT_NE(devoir, 0u);
  const uint32_t note =
      CreerLigneEssai<TXiNoteDEleve, TypeNoteDEleve>(*base.XiNoteDEleve(), [&](TypeNoteDEleve& ANote) {
        ANote.NumeroEleve = eleve;
        ANote.NumeroDevoir = devoir;
        ANote.Note = Type_Note::ConstruireNote(12, 50);
      });
  ASSERT_NE(note, 0u);
  TVerificateurCoherenceDateDeNoteDEleve seule;
  seule.Init(&base, base.XiNoteDEleve());
  const auto fauteSeule = [&] {
    IPtr<IErreur> erreur;
    seule.Tester(note, nullptr, erreur);
    return static_cast<bool>(erreur);
  };

  const std::string sansClasse = declares.Metier(u"TXiNoteDEleve", cDetection);
  EXPECT_NE(sansClasse.find("mais pas de classe à la date du devoir"), std::string::npos) << sansClasse;
  EXPECT_TRUE(fauteSeule());
  const uint32_t appartenance = CreerLigneEssai<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(
      *base.XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& AAppartenance) {
        AAppartenance.NumeroEleve = eleve;
        AAppartenance.GenreRessource = TypeGenreRessource::Classe;
        AAppartenance.NumeroRessource = d.Classe;
        AAppartenance.DateDebut = date;
        AAppartenance.DateFin = date;
      });
  ASSERT_NE(appartenance, 0u);
  EXPECT_EQ(declares.Metier(u"TXiNoteDEleve", cDetection), "");
  EXPECT_FALSE(fauteSeule());
  ModifierLigneEssai<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(
      *base.XiRelationRessourceEleve(), appartenance, [&](TypeRelationRessourceEleve& AAppartenance) {
        AAppartenance.DateDebut = date + 1;
        AAppartenance.DateFin = date + 1;
      });
  EXPECT_EQ(declares.Metier(u"TXiNoteDEleve", cDetection), sansClasse);
  EXPECT_TRUE(fauteSeule());
}

// A general coefficient outside any simulation names an existing class,
// and none holds an empty mark code; the faulty one is deleted.
TEST(DevoirsNotes, CoefficientsGeneraux) {
  struct TCas {
    const char* Nom;
    bool ClasseZero;
    bool DeSimulation;
    TypeNote Coefficient;  // 0: left as generated
    std::string Rapport;   // "{n}": the coefficient
  };
  const std::string suppression = "\r\nSuppression article effectuée";
  const TCas cas[] = {
      {"classe 0 hors simulation: supprimé", true, false, 0,
       cMetierCoefficient + "NumeroClasse incorrect (Table TXiCoefficientGeneral ArticleNumero {n})" + suppression},
      {"classe 0 d'une simulation: gardé", true, true, 0, ""},
      {"valeur -1: supprimé", false, false, cNoteNonNotee,
       cMetierCoefficient + "Coefficient général avec valeur incorrecte (Table TXiCoefficientGeneral ArticleNumero {n})" +
           suppression},
      {"valeur -2: supprimé", false, false, cNoteIndefinie,
       cMetierCoefficient + "Coefficient général avec valeur incorrecte (Table TXiCoefficientGeneral ArticleNumero {n})" +
           suppression},
      {"valeur absent (-3): gardé", false, false, cNoteAbsent, ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    TDynArray<uint32_t> numeros;
    base.XiCoefficientGeneral()->GetNumerosArticles(numeros);
    ASSERT_GT(numeros.Length(), 0);
    const uint32_t coefficient = numeros[numeros.Length() - 1];
    uint32_t simulation = 0;
    if (c.DeSimulation) {
      simulation = CreerLigneEssai<TXiSimulation, TypeSimulation>(
          *base.XiSimulation(), [](TypeSimulation& ASimulation) { ASimulation.Libelle = u"Simulation d'essai"; });
      ASSERT_NE(simulation, 0u);
    }
    ModifierLigneEssai<TXiCoefficientGeneral, TypeCoefficientGeneral>(
        *base.XiCoefficientGeneral(), coefficient, [&](TypeCoefficientGeneral& ALigne) {
          if (c.ClasseZero) ALigne.NumeroClasse = 0;
          ALigne.NumeroSimulation = simulation;
          if (c.Coefficient != 0) ALigne.Coefficient = c.Coefficient;
        });
    EXPECT_EQ(Verifier(base, u"TXiCoefficientGeneral", cCorrection), AvecNumero(c.Rapport, coefficient));
    EXPECT_EQ(Verifier(base, u"TXiCoefficientGeneral", cDetection), "");
    EXPECT_EQ(base.XiCoefficientGeneral()->ArticleExiste(coefficient), c.Rapport.empty());
  }
}

// The generated base is clean under these checks.
TEST(DevoirsNotes, BaseGenereePropre) {
  TBaseScolaireVerifiee B;
  for (const char16_t* table : {u"TXiDevoir", u"TXiRelationDevoirService", u"TXiNoteDEleve", u"TXiCoefficientGeneral"}) {
    SCOPED_TRACE(VersUtf8(table));
    EXPECT_EQ(Verifier(B.Base(), table, cDetection), "");
  }
}

}  // namespace VerificationsTrv_DevoirsNotesTest

namespace VerificationsTrv_DevoirsNotesTest {

// A refusal of the service of the verified base does not end the
// verification: the missing link stays missing, the absent mark stays, and
// both are reported again.
TEST(DevoirsNotes, RefusDesServices) {
  {
    SCOPED_TRACE("liens refusés");
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    const TDevoirDeClasse d = DevoirDeClasse(base);
    base.XiRelationDevoirService()->Supprimer(d.Lien);
    const std::string rapport = cMetierDevoir + "1 RelationsDevoirService manquantes";
    {
      const TRefusDuService<IServiceRelationDevoirService> refus(base);
      EXPECT_EQ(Verifier(base, u"TXiDevoir", cCorrection), rapport);
    }
    EXPECT_EQ(base.XiRelationDevoirService()->NumeroRelation(d.Devoir, d.Service), 0u);
    EXPECT_EQ(Verifier(base, u"TXiDevoir", cDetection), rapport);
  }
  {
    SCOPED_TRACE("suppression de note refusée");
    TBaseScolaireVerifiee B;
    TBaseXiVlm& base = B.Base();
    const TDevoirDeClasse d = DevoirDeClasse(base);
    const uint32_t eleve = base.XiNoteDEleve()->NumerosElevesDeDevoir(d.Devoir).Element(0);
    const uint32_t devoir = NouveauDevoir(base, d.Service, EncodeDate(2020, 3, 2), 5);
    const uint32_t note = CreerLigneEssai<TXiNoteDEleve, TypeNoteDEleve>(*base.XiNoteDEleve(), [&](TypeNoteDEleve& ANote) {
      ANote.NumeroEleve = eleve;
      ANote.NumeroDevoir = devoir;
      ANote.Note = cNoteAbsent;
    });
    ASSERT_NE(note, 0u);
    std::string rapport;
    {
      const TRefusDuService<IServiceNoteDEleve> refus(base);
      rapport = Verifier(base, u"TXiNoteDEleve", cCorrection);
    }
    EXPECT_NE(rapport.find("a une note (Abs) mais pas de classe"), std::string::npos) << rapport;
    EXPECT_TRUE(base.XiNoteDEleve()->ArticleExiste(note));
    EXPECT_EQ(Verifier(base, u"TXiNoteDEleve", cDetection), rapport);
  }
}

}  // namespace VerificationsTrv_DevoirsNotesTest

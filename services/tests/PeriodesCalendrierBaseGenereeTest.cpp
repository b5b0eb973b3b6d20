// The renumbering of the calendar periods when the school year's bounds
// move, by the program's local services on a generated school: its year's
// calendar holds the school's trimesters "Trimestre 1" to "Trimestre 3"; a
// second calendar holds periods of the same names, from the quarterly
// model or of the user's own, over weeks that the school's trimesters take
// on their way (one period moved at a time). Each such move goes through
// and every period ends on its own new weeks; a move that makes two
// periods one is refused whole, the base as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/Types_Domaines.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "services/tests/BaseGenereeEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace PeriodesCalendrierBaseGenereeTest {

using V = std::vector<std::string>;

// The weeks 1 to 52 of a domain as runs, "1-12,27-44"; "-" when none.
std::string Semaines(const TypeDomaine& ADomaine) {
  std::string texte;
  for (uint32_t s = 1; s <= 52; ++s) {
    if (!ADomaine.Contient(s)) continue;
    uint32_t fin = s;
    while (fin < 52 && ADomaine.Contient(fin + 1)) ++fin;
    texte += (texte.empty() ? "" : ",") + std::to_string(s) + (fin > s ? "-" + std::to_string(fin) : "");
    s = fin;
  }
  return texte.empty() ? "-" : texte;
}

TypeDomaine Domaine(const char16_t* ATexte) {
  TypeDomaine domaine;
  EXPECT_TRUE(domaine.DepuisChaineCourte(ATexte)) << VersUtf8(Chaine(ATexte));
  return domaine;
}

V Trie(V ALignes) {
  std::sort(ALignes.begin(), ALignes.end());
  return ALignes;
}

// One move of the year's bounds: the new first and last weeks and the old
// last week, in old numbering, and the days the first date moves by.
struct TDeplacement {
  int32_t Debut;
  int32_t Fin;
  int32_t AncienneFin;
  int32_t Jours;
};

// The second calendar: from the quarterly model, or of the user's own
// with these periods (name, weeks).
struct TPeriodePropre {
  const char16_t* Libelle;
  const char16_t* Semaines;
};

// A small generated school, written once for the file's tests and read
// back by each case as the program holds a base it loaded, with its local
// services.
class PeriodesCalendrierBaseGeneree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FGeneree = new TBaseGenereeEssai("mk-periodes-base-generee", 5); }
  static void TearDownTestSuite() {
    delete FGeneree;
    FGeneree = nullptr;
  }

  // The base of one case, its services and the second calendar.
  class TCas {
   public:
    TCas() : FRelue(FGeneree->Fichier(), 0) {
      FRelue.NetBase()->SetProxiesLocaux(new TProxiesServicesLocauxVlm(FRelue.Base(), FRelue.NetBase()));
      FPret = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases>(FRelue);
    }
    ~TCas() { FPret.reset(); }
    TCas(const TCas&) = delete;
    TCas& operator=(const TCas&) = delete;

    TBaseXiVlm& Base() const { return *FRelue.Base(); }
    template <class I>
    IPtr<I> Service() const {
      return ServicesInvocables::Service<I>(FRelue.NetBase()->GetProxies());
    }
    const TParametresAnnee& Annee() const { return *Base().ParametresAnnee(); }
    TDomaineDynArray Frequences() const {
      return TDomaineDynArray{Annee().GetDomaineFrequence(TypeFrequencePlace::H),
                              Annee().GetDomaineFrequence(TypeFrequencePlace::QZ1),
                              Annee().GetDomaineFrequence(TypeFrequencePlace::QZ2)};
    }
    int32_t DerniereSemaine() const {
      return TMethodesCalendrier::NumeroSemaine(Annee().GetDerniereDate(), Annee().GetPremiereDate(), false);
    }

    // The second calendar, at the second rank.
    void CreerCalendrier(const std::vector<TPeriodePropre>& APeriodes) {
      const bool modele = APeriodes.empty();
      Service<IServiceCalendrier>()->Creer(
          modele ? u"Trimestres" : u"Autres",
          modele ? TypeModeleCalendrier::Trimestriel : TypeModeleCalendrier::Personnalise, 2, FAutre);
      ASSERT_NE(FAutre, 0u);
      if (modele) {
        Service<IServicePeriodeCalendrier>()->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, FAutre,
                                                                  Annee().GetPremiereDate(), Annee().GetDerniereDate(),
                                                                  Frequences());
        return;
      }
      for (const TPeriodePropre& periode : APeriodes) {
        uint32_t numero = 0;
        Service<IServicePeriodeCalendrier>()->Creer(OCPC_Utilisateur, periode.Libelle, Domaine(periode.Semaines),
                                                    FAutre, numero);
        ASSERT_NE(numero, 0u);
      }
    }

    void Deplacer(const TDeplacement& ADeplacement) {
      Service<IServicePeriodeCalendrier>()->MettreAJourSurModificationAnneeScolaireEnCours(
          ADeplacement.Debut, ADeplacement.Fin, ADeplacement.AncienneFin,
          Annee().GetPremiereDate() + ADeplacement.Jours, Annee().GetDerniereDate(), Frequences());
    }

    // Every period named "Trimestre <n>", sorted, as "<name> <weeks>
    // <calendars>": "annee" the school year's, "autre" the second, "aucun".
    V Trimestres() const {
      TXiPeriodeCalendrier& periodes = *Base().XiPeriodeCalendrier();
      TXiRelationAlternancePeriodeCalendrierCalendrier& liens =
          *Base().XiRelationAlternancePeriodeCalendrierCalendrier();
      const uint32_t annee = Base().XiCalendrier()->NumeroCalendrierParDefaut();
      V trimestres;
      TDynArray<uint32_t> numeros;
      periodes.GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) {
        TypePeriodeCalendrier ligne;
        periodes.LireArticle(numero, ligne);
        if (ligne.Libelle.rfind(u"Trimestre ", 0) != 0) continue;
        std::string calendriers;
        for (const uint32_t calendrier : liens.NumerosCalendriersDePeriode(numero))
          calendriers += std::string(calendriers.empty() ? "" : "+") + (calendrier == annee    ? "annee"
                                                                        : calendrier == FAutre ? "autre"
                                                                                               : "?");
        trimestres.push_back(VersUtf8(ligne.Libelle) + " " + Semaines(ligne.DomainePeriode) + " " +
                             (calendriers.empty() ? "aucun" : calendriers));
      }
      return Trie(trimestres);
    }

    // The quarters' alternations, "<code> <weeks>"; "<code> absente".
    V AlternancesT() const {
      TXiAlternance& alternances = *Base().XiAlternance();
      V lignes;
      for (const char16_t* code : {u"T1", u"T2", u"T3", u"T12", u"T13", u"T23"}) {
        uint32_t numero = 0;
        TypeAlternance ligne;
        if (!alternances.TryNumeroAlternanceDeCode(code, numero) || !alternances.TryLireArticle(numero, ligne))
          lignes.push_back(VersUtf8(code) + " absente");
        else
          lignes.push_back(VersUtf8(code) + " " + Semaines(ligne.DomaineAlternance));
      }
      return lignes;
    }

    // The three tables the move changes, every row and field that it may
    // touch.
    std::string Etat() const {
      std::string etat;
      TXiPeriodeCalendrier& periodes = *Base().XiPeriodeCalendrier();
      TDynArray<uint32_t> numeros;
      periodes.GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) {
        TypePeriodeCalendrier ligne;
        periodes.LireArticle(numero, ligne);
        etat += "P" + std::to_string(numero) + " " + VersUtf8(ligne.Libelle) + " " + Semaines(ligne.DomainePeriode) +
                " cloturee=" + std::to_string(ligne.EstCloturee ? 1 : 0) + "\n";
      }
      TXiAlternance& alternances = *Base().XiAlternance();
      alternances.GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) {
        TypeAlternance ligne;
        alternances.LireArticle(numero, ligne);
        etat += "A" + std::to_string(numero) + " " + VersUtf8(ligne.Code) + " " + Semaines(ligne.DomaineAlternance) +
                " n=" + std::to_string(ligne.Numerateur) + "\n";
      }
      TXiRelationAlternancePeriodeCalendrierCalendrier& liens =
          *Base().XiRelationAlternancePeriodeCalendrierCalendrier();
      liens.GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) {
        TypeRelationAlternancePeriodeCalendrierCalendrier ligne;
        liens.LireArticle(numero, ligne);
        etat += "L" + std::to_string(numero) + " " + std::to_string(ligne.NumeroAlternance) + " " +
                std::to_string(ligne.NumeroPeriodeCalendrier) + " " + std::to_string(ligne.NumeroCalendrier) + "\n";
      }
      return etat;
    }

   private:
    GenerateurBaseScolaire::TBaseScolaireRelue FRelue;
    std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases> FPret;
    uint32_t FAutre = 0;
  };

  // What every case starts from: a year of 44 weeks whose calendar holds
  // the school's trimesters.
  static void VerifierDepart(const TCas& ACas) {
    ASSERT_EQ(ACas.DerniereSemaine(), 44);
    ASSERT_EQ(ACas.Base().XiCalendrier()->NbArticles(), 1u);
    ASSERT_EQ(ACas.Trimestres(), (V{"Trimestre 1 1-13 annee", "Trimestre 2 14-27 annee", "Trimestre 3 28-44 annee"}));
  }

  static TBaseGenereeEssai* FGeneree;
};

TBaseGenereeEssai* PeriodesCalendrierBaseGeneree::FGeneree = nullptr;

// The school's trimesters come first in number order: one week later or
// earlier, or two, each of them takes on its way the weeks of the other
// calendar's period of its name that has not moved yet.
TEST_F(PeriodesCalendrierBaseGeneree, DeplacementsAuTraversDesPeriodesHomonymes) {
  const std::vector<TPeriodePropre> modele;
  const V quartsDOrigine{"T1 1-12", "T2 13-26", "T3 27-44", "T12 1-26", "T13 1-12,27-44", "T23 13-44"};
  const V sansQuarts{"T1 absente", "T2 absente", "T3 absente", "T12 absente", "T13 absente", "T23 absente"};
  struct {
    const char* nom;
    std::vector<TPeriodePropre> autres;  // empty: the quarterly model
    std::vector<TDeplacement> deplacements;
    V trimestres;
    V alternances;
  } const cas[] = {
      {"une semaine plus tard, trimestres du modele",
       modele,
       {{2, 44, 44, 7}},
       {"Trimestre 1 1-11 autre", "Trimestre 1 1-12 annee", "Trimestre 2 12-25 autre", "Trimestre 2 13-26 annee",
        "Trimestre 3 26-43 autre", "Trimestre 3 27-43 annee"},
       {"T1 1-11", "T2 12-25", "T3 26-43", "T12 1-25", "T13 1-11,26-43", "T23 12-43"}},
      {"deux semaines plus tard, trimestres du modele",
       modele,
       {{3, 44, 44, 14}},
       {"Trimestre 1 1-10 autre", "Trimestre 1 1-11 annee", "Trimestre 2 11-24 autre", "Trimestre 2 12-25 annee",
        "Trimestre 3 25-42 autre", "Trimestre 3 26-42 annee"},
       {"T1 1-10", "T2 11-24", "T3 25-42", "T12 1-24", "T13 1-10,25-42", "T23 11-42"}},
      {"une semaine plus tot, trimestres du modele",
       modele,
       {{0, 44, 44, -7}},
       {"Trimestre 1 1-13 autre", "Trimestre 1 1-14 annee", "Trimestre 2 14-27 autre", "Trimestre 2 15-28 annee",
        "Trimestre 3 28-45 autre", "Trimestre 3 29-45 annee"},
       {"T1 1-13", "T2 14-27", "T3 28-45", "T12 1-27", "T13 1-13,28-45", "T23 14-45"}},
      {"une semaine plus tard puis retour, trimestres du modele",
       modele,
       {{2, 44, 44, 7}, {0, 43, 43, 0}},
       {"Trimestre 1 1-12 autre", "Trimestre 1 1-13 annee", "Trimestre 2 13-26 autre", "Trimestre 2 14-27 annee",
        "Trimestre 3 27-44 autre", "Trimestre 3 28-44 annee"},
       quartsDOrigine},
      {"deux semaines plus tard, trimestres de l'utilisateur",
       {{u"Trimestre 1", u"[1..11]"}, {u"Trimestre 2", u"[12..25]"}, {u"Trimestre 3", u"[30..40]"}},
       {{3, 44, 44, 14}},
       {"Trimestre 1 1-11 annee", "Trimestre 1 1-9 autre", "Trimestre 2 10-23 autre", "Trimestre 2 12-25 annee",
        "Trimestre 3 26-42 annee", "Trimestre 3 28-38 autre"},
       sansQuarts},
      {"une semaine plus tot, trimestres de l'utilisateur",
       {{u"Trimestre 1", u"[1..14]"}, {u"Trimestre 2", u"[15..28]"}, {u"Trimestre 3", u"[30..40]"}},
       {{0, 44, 44, -7}},
       {"Trimestre 1 1-14 annee", "Trimestre 1 1-15 autre", "Trimestre 2 15-28 annee", "Trimestre 2 16-29 autre",
        "Trimestre 3 29-45 annee", "Trimestre 3 31-41 autre"},
       sansQuarts},
      {"deux semaines plus tot, trimestres de l'utilisateur",
       {{u"Trimestre 1", u"[1..15]"}, {u"Trimestre 2", u"[16..29]"}, {u"Trimestre 3", u"[31..40]"}},
       {{-1, 44, 44, -14}},
       {"Trimestre 1 1-15 annee", "Trimestre 1 1-17 autre", "Trimestre 2 16-29 annee", "Trimestre 2 18-31 autre",
        "Trimestre 3 30-46 annee", "Trimestre 3 33-42 autre"},
       sansQuarts},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    TCas c;
    VerifierDepart(c);
    if (HasFatalFailure()) return;
    c.CreerCalendrier(k.autres);
    if (HasFatalFailure()) return;
    if (k.autres.empty()) EXPECT_EQ(c.AlternancesT(), quartsDOrigine);
    for (const TDeplacement& deplacement : k.deplacements) {
      try {
        c.Deplacer(deplacement);
      } catch (EResultat& e) {
        ADD_FAILURE() << "refusé : " << VersUtf8(e.Message());
      }
    }
    EXPECT_EQ(c.Trimestres(), Trie(k.trimestres));
    EXPECT_EQ(c.AlternancesT(), k.alternances);
  }
}

// Two periods of the same name that the move makes one: the periods'
// unique key refuses it, every period, alternation and link as before.
TEST_F(PeriodesCalendrierBaseGeneree, DeuxPeriodesConfonduesRefusees) {
  struct {
    const char* nom;
    std::vector<TPeriodePropre> autres;
    TDeplacement deplacement;
  } const cas[] = {
      // The first trimesters both become weeks 1 to 12.
      {"debut une semaine plus tard",
       {{u"Trimestre 1", u"[2..13]"}, {u"Trimestre 2", u"[30..35]"}, {u"Trimestre 3", u"[36..40]"}},
       {2, 44, 44, 7}},
      // The school's third trimester loses its last week, the other's has
      // none to lose: both weeks 28 to 43.
      {"fin une semaine plus tot",
       {{u"Trimestre 1", u"[2..5]"}, {u"Trimestre 2", u"[6..9]"}, {u"Trimestre 3", u"[28..43]"}},
       {1, 43, 44, 0}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    TCas c;
    VerifierDepart(c);
    if (HasFatalFailure()) return;
    c.CreerCalendrier(k.autres);
    if (HasFatalFailure()) return;
    const std::string avant = c.Etat();
    try {
      c.Deplacer(k.deplacement);
      ADD_FAILURE() << "aucune exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(),
                u"Modification impossible: TIndexComparaison<TypePeriodeCalendrier> [DomainePeriode, Libelle] "
                u"(PERIODECALENDRIER)");
    }
    EXPECT_EQ(c.Etat(), avant);
  }
}

}  // namespace PeriodesCalendrierBaseGenereeTest

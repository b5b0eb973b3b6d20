#pragma once
// What the tests of the deletions of staff members and of teachers share:
// each deletion hands every row that names the one deleted to the service
// of its own table, and the tests stand recording doubles in for those
// services, whose action deletes the rows handed to a deletion, or does to
// the rows what the real service does for the method ("IServiceX.Methode").
// Included by those two tests only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeurType.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/TypesServices.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

namespace CascadesSuppressionEssai {

// A plain row: zeroes, then ARemplir (which keeps the table's unique keys
// apart).
template <class T>
uint32_t Brute(TXiClientServeur<T>& ATable, const std::function<void(T&)>& ARemplir) {
  T record{};
  ARemplir(record);
  const uint32_t numero = LignesEssai::LigneBrute(ATable, record);
  EXPECT_NE(numero, 0u) << VersUtf8(Chaine(ATable.ClassName()));
  return numero;
}

// The calls journaled against those expected, and the first where they
// part (a long cascade's difference is hard to read whole).
inline void VerifierJournal(const std::vector<std::string>& AJournal, const std::vector<std::string>& AAttendu) {
  EXPECT_EQ(AJournal, AAttendu);
  for (size_t i = 0; i < std::min(AJournal.size(), AAttendu.size()); ++i)
    if (AJournal[i] != AAttendu[i]) {
      ADD_FAILURE() << "premier écart, appel " << i + 1 << " : " << AJournal[i] << " au lieu de " << AAttendu[i];
      break;
    }
}

// Each call of the cascade of ASupprimer refused in turn: the refusal must
// reach the caller and leave every table of the base as before, until the
// deletion makes fewer calls than the rank refused and goes through; ARang
// receives that rank. The caller stops on a fatal failure.
inline void RefuserChaqueAppel(TDoublesServices& ADoubles, const TBaseServicesEssai& ABase,
                               const std::function<void()>& ASupprimer, size_t& ARang) {
  const std::string avant = ABase.EtatComplet();
  size_t k = 1;
  for (;; ++k) {
    SCOPED_TRACE(k);
    ADoubles.EchouerAuAppel(ADoubles.NombreAppels() + static_cast<int32_t>(k), [] { throw Exception(u"refusé"); });
    const Chaine message = ResultatsServicesEssai::MessageDe(ASupprimer);
    if (message == u"(aucune exception)") break;
    ASSERT_EQ(message, u"refusé");
    ASSERT_EQ(ABase.EtatComplet(), avant);
  }
  ADoubles.EchouerAuAppel(0, {});
  ARang = k;
}

// The doubles of the services a deletion calls, each over its table (none
// for a service that keeps no row of the base): the action given for the
// method if any, else a deletion (Supprimer, SupprimerTableau...) deletes
// the rows handed to it, and any other call is only journaled.
class TDoublesCascade {
 public:
  using TAction = std::function<void(void* const*)>;
  using TDouble = std::pair<const TDescriptionService*, TXiClientServeur_*>;

  explicit TDoublesCascade(TDoublesServices& ADoubles) : FDoubles(ADoubles) {}
  TDoublesCascade(const TDoublesCascade&) = delete;
  TDoublesCascade& operator=(const TDoublesCascade&) = delete;

  void Simuler(const std::vector<TDouble>& ADoubles) {
    for (const TDouble& entree : ADoubles) {
      const TDescriptionService* description = entree.first;
      TXiClientServeur_* table = entree.second;
      FDoubles.Simuler(*description, [this, description, table](int32_t ASlot, void* const* A) {
        const Chaine methode = description->Methodes[ASlot].Nom;
        const auto action = FActions.find(VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(methode));
        if (action != FActions.end()) {
          action->second(A);
        } else if (table != nullptr && methode == u"Supprimer") {
          ASSERT_TRUE(table->Supprimer(ArgumentService<uint32_t>(A, 0)));
        } else if (table != nullptr && methode.rfind(u"SupprimerTableau", 0) == 0) {
          for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) ASSERT_TRUE(table->Supprimer(numero));
        }
      });
    }
  }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  // What the real services do to the rows both deletions keep without the
  // one deleted: the supervisors and requesters of punishments, and the
  // individual of competence records and web events and notes.
  void ActionsCommunes(TBaseXiTrv& ABase) {
    TBaseXiTrv& base = ABase;
    Agir("IServicePunition.ModifierDemandeurs", [&base](void* const* A) {
      LignesEssai::Changer<TypePunition>(*base.XiPunition(), ArgumentService<uint32_t>(A, 0), [&](TypePunition& R) {
        R.NumeroPersonnelDemandeur = ArgumentService<uint32_t>(A, 1);
        R.NumeroProfesseurDemandeur = ArgumentService<uint32_t>(A, 2);
      });
    });
    Agir("IServiceProgrammationPunition.ModifierSurveillantsTableau", [&base](void* const* A) {
      for (const uint32_t s : OuvertService<uint32_t>(A, 1))
        LignesEssai::Changer<TypeProgrammationPunition>(
            *base.XiProgrammationPunition(), s, [&](TypeProgrammationPunition& R) {
              R.NumeroPersonnelSurveillant = ArgumentService<uint32_t>(A, 2);
              R.NumeroProfesseurSurveillant = ArgumentService<uint32_t>(A, 3);
            });
    });
    Agir("IServiceReportPunition.ModifierSurveillantsTableau", [&base](void* const* A) {
      for (const uint32_t s : OuvertService<uint32_t>(A, 1))
        LignesEssai::Changer<TypeReportPunition>(*base.XiReportPunition(), s, [&](TypeReportPunition& R) {
          R.NumeroPersonnelSurveillant = ArgumentService<uint32_t>(A, 2);
          R.NumeroProfesseurSurveillant = ArgumentService<uint32_t>(A, 3);
        });
    });
    Agir("IServiceRelationEleveCompetence.ModifierIndividuTableau", [&base](void* const* A) {
      for (const uint32_t r : OuvertService<uint32_t>(A, 1))
        LignesEssai::Changer<TypeRelationEleveCompetence>(*base.XiRelationEleveCompetence(), r,
                                                          [&](TypeRelationEleveCompetence& R) {
                                                            R.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 2);
                                                            R.NumeroIndividu = ArgumentService<uint32_t>(A, 3);
                                                          });
    });
    Agir("IServiceRelationEleveSousItem.ModifierIndividuTableau", [&base](void* const* A) {
      for (const uint32_t r : OuvertService<uint32_t>(A, 1))
        LignesEssai::Changer<TypeRelationEleveSousItem>(*base.XiRelationEleveSousItem(), r,
                                                        [&](TypeRelationEleveSousItem& R) {
                                                          R.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 2);
                                                          R.NumeroIndividu = ArgumentService<uint32_t>(A, 3);
                                                        });
    });
    Agir("IServiceInternetEvenement.ModifierIndividu", [&base](void* const* A) {
      LignesEssai::Changer<TypeInternetEvenement>(*base.XiInternetEvenement(), ArgumentService<uint32_t>(A, 0),
                                                  [&](TypeInternetEvenement& R) {
                                                    R.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 1);
                                                    R.NumeroIndividu = ArgumentService<uint32_t>(A, 2);
                                                  });
    });
    Agir("IServiceInternetInfosDiverses.ModifierNumeroIndividu", [&base](void* const* A) {
      LignesEssai::Changer<TypeInternetInfosDiverses>(*base.XiInternetInfosDiverses(), ArgumentService<uint32_t>(A, 0),
                                                      [&](TypeInternetInfosDiverses& R) {
                                                        R.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 1);
                                                        R.NumeroIndividu = ArgumentService<uint32_t>(A, 2);
                                                      });
    });
  }

 private:
  TDoublesServices& FDoubles;
  std::map<std::string, TAction> FActions;
};

}  // namespace CascadesSuppressionEssai

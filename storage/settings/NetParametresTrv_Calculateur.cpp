#include "storage/settings/NetParametresTrv_Calculateur.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Calculateur.h"
#include "tables/common/Type_JoursSemaine.h"

MK_DEFINIR_CLASSE(TNetParametresCalculateur, TNetParametresBaseTarvik, nullptr)

TNetParametresCalculateur::TNetParametresCalculateur(TNetBase* ANetBase, TParametresCalculateur* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresCalculateur), FBloc(AParametres) {}

void TNetParametresCalculateur::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  TypeOptions options{};
  for (int32_t& option : options) option = LireI(AFormatter);
  FBloc->SetOptionsCalcul(options);
  for (int32_t critere = 1; critere <= 9; ++critere) {
    const int32_t debut = LireI(AFormatter);
    const int32_t fin = LireI(AFormatter);
    const int32_t pas = LireI(AFormatter);
    FBloc->SetOptionMultiCalcul(critere, debut, fin, pas);
  }
  FBloc->SetRegrouperAutourDemiPension(LireB(AFormatter));
  FBloc->SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(LireC(AFormatter)));
  TypeInfosPoids poids;
  poids.LimiteMax = LireC(AFormatter);
  poids.LimiteMatin = LireC(AFormatter);
  poids.LimiteJournee = LireC(AFormatter);
  poids.LimiteApMidi = LireC(AFormatter);
  FBloc->SetInfosPoids(poids);
  FBloc->SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(LireC(AFormatter)));
  FBloc->SetRepartitionServicesDP(LireB(AFormatter));
  FBloc->SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(LireC(AFormatter)));
  FBloc->SetMaxContraintesParRessource(LireC(AFormatter));
  for (uint8_t genre = aspMaxHoraireProf; genre <= aspJoursEcourtesGarantisClasse; ++genre) {
    TypeAssouplissement assouplissement;
    assouplissement.Actif = LireB(AFormatter);
    assouplissement.NbViolations = LireOctet(AFormatter);
    assouplissement.Seuil1 = static_cast<int8_t>(LireOctet(AFormatter));
    assouplissement.Seuil2 = static_cast<int8_t>(LireOctet(AFormatter));
    FBloc->SetAssouplissement(static_cast<TypeGenreAssouplissement>(genre), assouplissement);
  }
  FBloc->SetIndispANePasAppliquer(
      TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(static_cast<int64_t>(LireQ(AFormatter))));
  FBloc->SetViolationsActives(LireB(AFormatter));
  FBloc->SetEtalerCoursSurSemaine_Optim(LireB(AFormatter));
  FBloc->SetAutoriserDepassementSeuils(LireB(AFormatter));
  for (const TypeTypeOptim genre : {ttoProfs, ttoClasses}) {
    TypePrioritesOptimisation priorites;
    priorites.P1 = LireOctet(AFormatter);
    priorites.P2 = LireOctet(AFormatter);
    priorites.P3 = LireOctet(AFormatter);
    FBloc->SetPrioritesOptimisation(genre, priorites);
  }
}

void TNetParametresCalculateur::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  for (const int32_t option : FBloc->GetOptionsCalcul()) EcrireI(AFormatter, option);
  for (int32_t critere = 1; critere <= 9; ++critere) {
    const TypeOptionMultiCalcul& multi = FBloc->GetOptionMultiCalcul(critere);
    EcrireI(AFormatter, multi.Debut);
    EcrireI(AFormatter, multi.Fin);
    EcrireI(AFormatter, multi.Pas);
  }
  EcrireB(AFormatter, FBloc->GetRegrouperAutourDemiPension());
  EcrireC(AFormatter, TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(FBloc->GetOptionsCalculQuinzaines()));
  EcrireC(AFormatter, FBloc->GetLimiteMax());
  EcrireC(AFormatter, FBloc->GetLimiteMatin());
  EcrireC(AFormatter, FBloc->GetLimiteJournee());
  EcrireC(AFormatter, FBloc->GetLimiteApMidi());
  EcrireC(AFormatter, TMethodesJoursSemaine::EnsembleEnCardinal(FBloc->GetJourneesAIgnorer()));
  EcrireB(AFormatter, FBloc->GetRepartitionServicesDP());
  EcrireC(AFormatter, TMethodesRegroupementRencontre::EnsembleEnCardinal(FBloc->GetRegroupementRencontres()));
  EcrireC(AFormatter, FBloc->GetMaxContraintesParRessource());
  for (uint8_t genre = aspMaxHoraireProf; genre <= aspJoursEcourtesGarantisClasse; ++genre) {
    const TypeAssouplissement& assouplissement =
        FBloc->GetAssouplissement(static_cast<TypeGenreAssouplissement>(genre));
    EcrireB(AFormatter, assouplissement.Actif);
    EcrireOctet(AFormatter, assouplissement.NbViolations);
    EcrireOctet(AFormatter, static_cast<uint8_t>(assouplissement.Seuil1));
    EcrireOctet(AFormatter, static_cast<uint8_t>(assouplissement.Seuil2));
  }
  EcrireQ(AFormatter,
          static_cast<uint64_t>(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(FBloc->GetIndispANePasAppliquer())));
  EcrireB(AFormatter, FBloc->GetViolationsActives());
  EcrireB(AFormatter, FBloc->GetEtalerCoursSurSemaine_Optim());
  EcrireB(AFormatter, FBloc->GetAutoriserDepassementSeuils());
  for (const TypeTypeOptim genre : {ttoProfs, ttoClasses}) {
    const TypePrioritesOptimisation& priorites = FBloc->GetPrioritesOptimisation(genre);
    EcrireOctet(AFormatter, priorites.P1);
    EcrireOctet(AFormatter, priorites.P2);
    EcrireOctet(AFormatter, priorites.P3);
  }
}

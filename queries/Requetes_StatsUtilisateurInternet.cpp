#include "queries/Requetes_StatsUtilisateurInternet.h"

MK_DEFINIR_CLASSE(TRequetesStatsUtilisateurInternet, TRequetesXi, nullptr)

TRequetesStatsUtilisateurInternet::TRequetesStatsUtilisateurInternet(
    TXiStatsUtilisateurInternet* AStatsUtilisateurInternet, TParametresAnnee* AParametresAnnee)
    : FStatsUtilisateurInternet(AStatsUtilisateurInternet), FParametresAnnee(AParametresAnnee) {}

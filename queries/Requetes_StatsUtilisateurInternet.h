#pragma once
// TRequetesStatsUtilisateurInternet: holds the web-user statistics table and
// the year settings for the code that reads them; it has no operation of its
// own. Both are the base object's (not owned). Main thread only.
#include "datacore/RequetesXi.h"

class TParametresAnnee;
class TXiStatsUtilisateurInternet;

class TRequetesStatsUtilisateurInternet : public TRequetesXi {
  MK_CLASSE(TRequetesStatsUtilisateurInternet);

 public:
  TRequetesStatsUtilisateurInternet(TXiStatsUtilisateurInternet* AStatsUtilisateurInternet,
                                    TParametresAnnee* AParametresAnnee);

  TXiStatsUtilisateurInternet* StatsUtilisateurInternet() const { return FStatsUtilisateurInternet; }
  TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }

 private:
  TXiStatsUtilisateurInternet* FStatsUtilisateurInternet;
  TParametresAnnee* FParametresAnnee;
};

#pragma once
// The connections of users to the web spaces: per space, user and rank, the
// days of each month on which the user connected. The user is a row of the
// table that the base associates with the space. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_DomaineJours.h"

class TXiEleve;
class TXiInspecteurPedagogique;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

struct TypeStatsUtilisateurInternet {
  uint32_t Ident;
  TypeGenreEspace Espace;
  uint32_t NumeroUtilisateur;  // in the table of the space, never 0
  uint32_t RangUtilisateur;    // tells several rows of one user in one space apart
  TypeTableauFixeDeDomaineJour Connexion;
};
MK_TYPEINFO_RECORD(TypeStatsUtilisateurInternet, MK_CHAMP(TypeStatsUtilisateurInternet, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatsUtilisateurInternet, Espace, &TypeInfo_TypeGenreEspace),
                   MK_CHAMP(TypeStatsUtilisateurInternet, NumeroUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatsUtilisateurInternet, RangUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatsUtilisateurInternet, Connexion, &TypeInfo_TypeTableauFixeDeDomaineJour));
MK_DECLARER_ARTICLE(TypeStatsUtilisateurInternet);

class TXiStatsUtilisateurInternet_Base : public TXiClientServeur<TypeStatsUtilisateurInternet> {
  MK_CLASSE(TXiStatsUtilisateurInternet_Base);

 public:
  TXiStatsUtilisateurInternet_Base(TXiEleve* AEleves, TXiInspecteurPedagogique* AInspecteurs,
                                   TXiMaitreDeStage* AMaitresDeStage, TXiPersonnel* APersonnels,
                                   TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables);

  // The user by the space, 0 not allowed.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiMaitreDeStage* FMaitresDeStage;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TIndexComparaison<TypeStatsUtilisateurInternet>* FIndexEspaceUtilisateurRang;  // 1, unique
  TIndexComparaison<TypeStatsUtilisateurInternet>* FIndexEspace;                 // 2
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
  MK_CLASSE(TXiStatsUtilisateurInternet);

 public:
  TXiStatsUtilisateurInternet(TXiEleve* AEleves, TXiInspecteurPedagogique* AInspecteurs,
                              TXiMaitreDeStage* AMaitresDeStage, TXiPersonnel* APersonnels,
                              TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables);

  // Every row of the user in the space, whatever its rank, in article-number
  // order.
  TypeListeCardinal GetStatsDUtilisateur(TypeGenreEspace AEspace, uint32_t ANumeroUtilisateur);
};

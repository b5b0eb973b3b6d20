#pragma once
// The incident files of pupils' school-life records: each belongs to one
// pupil and has an object (both mandatory), a category, a date, and
// optionally a place, the staff member or teacher who opened it, a victim
// and a witness among the actors, and a comment. A new file is shown
// unfolded and is in the extraction. The file services delete behaviour
// files older than a year. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_GenreCategorieDossier.h"

class TXiActeurDossier;
class TXiEleve;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeDossier {
  uint32_t Ident;
  TypeGenreCategorieDossier GenreCategorieDossier;
  uint32_t NumeroEleve;          // never 0
  uint32_t NumeroObjetDossier;   // never 0
  uint32_t NumeroPersonnel;      // 0 for none
  uint32_t NumeroProfesseur;     // 0 for none
  uint32_t NumeroLieuDossier;    // 0 for none
  uint32_t NumeroVictime;        // 0 for none
  uint32_t NumeroTemoin;         // 0 for none
  TDateTime DateDossier;
  Chaine Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeDossier, MK_CHAMP(TypeDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, GenreCategorieDossier, &TypeInfo_TypeGenreCategorieDossier),
                   MK_CHAMP(TypeDossier, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, NumeroObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, NumeroLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, NumeroVictime, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, NumeroTemoin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossier, DateDossier, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDossier, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeDossier, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDossier, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDossier, EstExtrait, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeDossier);

class TXiDossier_Base : public TXiClientServeur<TypeDossier> {
  MK_CLASSE(TXiDossier_Base);

 public:
  TXiDossier_Base(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux, TXiObjetDossier* AObjets,
                  TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;

  TXiActeurDossier* FActeurs;
  TXiEleve* FEleves;
  TXiLieuDossier* FLieux;
  TXiObjetDossier* FObjets;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeDossier>* FIndexEleveDate;
  TIndexComparaison<TypeDossier>* FIndexExtraitEleveDate;  // extracted files first
  TIndexComparaison<TypeDossier>* FIndexExtraitDateEleve;  // extracted files first
  TIndexComparaison<TypeDossier>* FIndexTemoin;
  TIndexComparaison<TypeDossier>* FIndexVictime;
  TIndexComparaison<TypeDossier>* FIndexLieu;
  TIndexComparaison<TypeDossier>* FIndexObjet;
  TIndexComparaison<TypeDossier>* FIndexPersonnel;
  TIndexComparaison<TypeDossier>* FIndexProfesseur;
};

class TXiDossier : public TXiDossier_Base {
  MK_CLASSE(TXiDossier);

 public:
  TXiDossier(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux, TXiObjetDossier* AObjets,
             TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

  // Zeroes, then unfolded and in the extraction.
  void InitialiserArticle(TypeDossier& AArticle) override;
  using TXiDossier_Base::InitialiserArticle;

  // The pupil's files by ascending date.
  TCardinalDynArray NumerosDossiersDEleve(uint32_t ANumeroEleve);
  // The files whose field holds the number, by ascending article number.
  TCardinalDynArray NumerosDossiersDeTemoin(uint32_t ANumero);
  TCardinalDynArray NumerosDossiersDeVictime(uint32_t ANumero);
  TCardinalDynArray NumerosDossiersDeLieu(uint32_t ANumero);
  TCardinalDynArray NumerosDossiersDObjet(uint32_t ANumero);
  TCardinalDynArray NumerosDossiersDePersonnel(uint32_t ANumero);
  TCardinalDynArray NumerosDossiersDeProfesseur(uint32_t ANumero);
  // The behaviour files whose date, moved on twelve calendar months, is
  // strictly before today (the program clock's date), by ascending number.
  TCardinalDynArray NumerosDossiersComportementDePlusDUnAn();
};

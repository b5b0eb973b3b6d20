#pragma once
// The parent-teacher meetings: in a meeting session, one teacher meets the
// family of one pupil of one class, with the wishes of both sides, the
// placement state and place left by the meeting calculator (a start in
// minutes from midnight, 1440 while not placed) and its length in minutes.
// Once a base is read, the empty teacher is refused: a meeting names a real
// teacher. No row is refused modification or deletion; the table keeps no
// state of its own. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/Type_VoeuRencontre.h"

class TXiClasse;
class TXiEleve;
class TXiProfesseur;
class TXiSessionRencontre;

struct TypeRencontre {
  uint32_t Ident;
  uint32_t NumeroSessionRencontre;  // TXiSessionRencontre, never 0
  uint32_t NumeroEleve;             // TXiEleve, never 0
  uint32_t NumeroClasse;            // TXiClasse, never 0
  uint32_t NumeroProfesseur;        // TXiProfesseur, never 0 nor the empty teacher
  uint32_t RaisonEchec;             // the calculator's reason code, 0 for none
  uint32_t Place;                   // minutes from midnight; cPlaceAucune when not placed
  uint32_t Duree;                   // minutes
  uint32_t MeilleurePlace;          // cPlaceAucune for none
  int32_t NonUrgence;               // placement order key
  TypeEtatCours Etat;
  TypeVoeuRencontre VoeuEleve;
  TypeVoeuRencontre VoeuProfesseur;
  Boolean EstExtraite;
  Boolean EstIndispensable;
  Boolean CreationManuelle;
};
MK_TYPEINFO_RECORD(TypeRencontre, MK_CHAMP(TypeRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, NumeroSessionRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, RaisonEchec, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, MeilleurePlace, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRencontre, NonUrgence, &TypeInfo_Integer),
                   MK_CHAMP(TypeRencontre, Etat, &TypeInfo_TypeEtatCours),
                   MK_CHAMP(TypeRencontre, VoeuEleve, &TypeInfo_TypeVoeuRencontre),
                   MK_CHAMP(TypeRencontre, VoeuProfesseur, &TypeInfo_TypeVoeuRencontre),
                   MK_CHAMP(TypeRencontre, EstExtraite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRencontre, EstIndispensable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRencontre, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRencontre);

class TXiRencontre_Base : public TXiClientServeur<TypeRencontre> {
  MK_CLASSE(TXiRencontre_Base);

 public:
  TXiRencontre_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                    TXiSessionRencontre* ASessions);

  // Class, pupil, teacher and session, 0 not allowed.
  void DeclarerReferences() override;
  // The empty teacher, once the teachers table knows it.
  void DeclarerValeursInterdites() override;

  // The lists are in the order of the index read (equal keys by article
  // number).
  // By session, then teacher.
  TypeListeCardinal NumerosRencontresDEleve(uint32_t ANumeroEleve);
  // By session.
  TypeListeCardinal NumerosRencontresDeClasse(uint32_t ANumeroClasse);
  // By session, then pupil.
  TypeListeCardinal NumerosRencontresDeProfesseur(uint32_t ANumeroProfesseur);
  // Selected first, then by state (EnEchec, Impose, Pose, APoser), then by
  // ascending NonUrgence.
  TypeListeCardinal NumerosRencontresDeSession(uint32_t ANumeroSession);
  // The pupil's meetings in the session, with every teacher (ANumeroProfesseur
  // 0) or with one.
  TypeListeCardinal NumerosRencontresDeSessionEtEleve(uint32_t ANumeroSession, uint32_t ANumeroEleve,
                                                      uint32_t ANumeroProfesseur);
  // The same with every teacher; pupil first.
  TypeListeCardinal NumerosRencontresDEleveDansSession(uint32_t ANumeroEleve, uint32_t ANumeroSession);

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiSessionRencontre* FSessions;
  TIndexComparaison<TypeRencontre>* FIndexSessionEleveProfesseur;  // 1
  TIndexComparaison<TypeRencontre>* FIndexEleveSessionProfesseur;  // 2
  TIndexComparaison<TypeRencontre>* FIndexProfesseurSessionEleve;  // 3
  TIndexComparaison<TypeRencontre>* FIndexClasseSession;           // 4
  // 5: Session, "!EstExtraite", Etat, NonUrgence.
  TIndexComparaison<TypeRencontre>* FIndexSessionPlacement;
};

class TXiRencontre : public TXiRencontre_Base {
  MK_CLASSE(TXiRencontre);

 public:
  // The place of a meeting that has none: the minutes of a whole day.
  static constexpr uint32_t cPlaceAucune = 1440;

  TXiRencontre(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiSessionRencontre* ASessions);

  // Not placed (place and best place cPlaceAucune), 5 minutes, to be placed,
  // both wishes Souhaite, selected and indispensable, not made by hand; the
  // empty class and the empty teacher (refused once a base is read: the
  // creator sets a real one); no session, no pupil.
  void InitialiserArticle(TypeRencontre& AArticle) override;
  using TXiRencontre_Base::InitialiserArticle;

  // The meeting ends after the first full hour that follows its start; False
  // when the meeting or its session does not exist.
  bool EstAChevalSurDeuxHeures(uint32_t ANumero);
  // The meeting is placed (Impose or Pose) and starts before ADebut or ends
  // after AFin; False when it is not placed or does not exist.
  bool EstHorsPlage(uint32_t ANumero, uint32_t ADebut, uint32_t AFin);
  // Meetings of the whole table whose EstIndispensable is True.
  int32_t NombreRencontresIndispensables();
  // The Jour of the meeting's session; EExceptionArticleInexistant when the
  // meeting or its session does not exist.
  TDateTime JourDeRencontre(uint32_t ANumero);
};

#pragma once
// TObjChargeTAF: the homework load that the teachers' lesson-book input
// shows: for a course and a day, an HTML fragment listing the homework due
// that day, grouped by subject and teachers, with the day each was given
// and its attached documents; and, for the classes of a course, one such
// fragment per class. Made over the published base for one call.
//
// The homework text is HTML written by the teachers' editor and is kept as
// it is; every name, label and document label is HTML-escaped. Rows that
// cannot be read are skipped. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/TypeListe.h"
#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "web/SessionUtilisateurXML.h"

class TBaseXiVlm;

// The load of one class.
struct TypeResultChargeTravail {
  uint32_t NumeroClasse = 0;
  Chaine StrChargeTravail;  // an HTML fragment
};

class TObjChargeTAF : public TObject {
  MK_CLASSE(TObjChargeTAF);

 public:
  explicit TObjChargeTAF(TBaseXiVlm* ABaseXi);

  // The homework of the course's subject and class (or group) due on ADate.
  // With ALiensAvecNumeros documents link to "DocJoint/<n>/<label>" in the
  // same window; otherwise to their external file, through ACallBack (the
  // session's URL cipher, given the session number), in a new window.
  void TAFCoursPourLaDate(uint32_t ACours, bool ALiensAvecNumeros, Chaine& AHtml,
                          const TCallBackChiffrementUrl& ACallBack, uint32_t ANumeroSession, TDateTime ADate);
  // The same without a cipher: file links are empty.
  void TAFCoursPourLaDate(uint32_t ACours, bool ALiensAvecNumeros, Chaine& AHtml, TDateTime ADate);
  // One entry per class of the course (the classes of its group's pupils on
  // ADate, or its class), sorted by class name: the homework that pupils of
  // the class have due on ADate, or the sentence saying there is none.
  void ChargeTAFPourLaDate(uint32_t ACours, bool ALiensAvecNumeros, std::vector<TypeResultChargeTravail>& AResultat,
                           const TCallBackChiffrementUrl& ACallBack, uint32_t ANumeroSession, TDateTime ADate);
  void ChargeTAFPourLaDate(uint32_t ACours, bool ALiensAvecNumeros, std::vector<TypeResultChargeTravail>& AResultat,
                           TDateTime ADate);

 private:
  // The HTML list of the homework (sorted first); empty for none.
  Chaine EcrireListe(TypeListeCardinal& ATravaux, bool AAvecPuces, const TCallBackChiffrementUrl& ACallBack,
                     uint32_t ANumeroSession, bool ALiensAvecNumeros, bool AAvecLigneGroupe, TDateTime ADate);
  // The links of the homework's documents, each followed by "<br/>".
  Chaine EcrirePiecesJointes(uint32_t ATravail, const TCallBackChiffrementUrl& ACallBack, uint32_t ANumeroSession,
                             bool ALiensAvecNumeros);
  // Subject label, first teacher's name, place of the lesson, kind.
  int32_t ComparerTAF(uint32_t ATravail1, uint32_t ATravail2);
  // The course's teachers in the order of the teachers' name index.
  TCardinalDynArray ProfesseursTries(uint32_t ACours);
  // The entry's homework due on ADate.
  TypeListeCardinal TravauxDeCahierDeTexte(uint32_t ACahierDeTexte, TDateTime ADate);

  TBaseXiVlm* FBaseXi;
};

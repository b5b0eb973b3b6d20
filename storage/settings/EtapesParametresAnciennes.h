#pragma once
// The old steps of the parameter groups that the oldest parameters file of
// the grades product and the head of the teachers' old grade-book files
// share, from the year's dates to the default lateness duration: each group
// reads its step of the old layout into its block, and the period choices
// go to the program's settings of the base's number (base/ParametresGlobauxBase).
// Layouts: storage/settings/format-carnets-de-notes.md and format-fichier-parametres.md.
// Main thread only.
#include <cstdint>

#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/DateHeure.h"

class IFormatter;
class TNetBase;
class TNetDonneeParametresBaseTrv;
class TNetParametresBase;

class TEtapesParametresAnciennes {
 public:
  // Reads the steps into ABase, whose "PARAMBASE" datum is ADonnee; AVersion
  // (the file's version) chooses the steps below 11. Answers the 8-byte
  // value read after the last modification date, which only a grade book
  // gives a place. A group missing from ADonnee raises
  // EExceptionLectureFichier "Nom de paramètres de base incorrect
  // (décalage ?)"; the stream ending raises EReadError.
  static TDateTime Lire(IFormatter* AFormatter, TNetBase* ABase, TNetDonneeParametresBaseTrv* ADonnee,
                        const TypeVersion& AVersion);

  // The group of ATag in ADonnee, of class T; the error above when there is
  // none.
  template <class T>
  static T* Groupe(TNetDonneeParametresBaseTrv* ADonnee, const char16_t* ATag) {
    T* groupe = dynamic_cast<T*>(GroupeDeTag(ADonnee, ATag));
    if (groupe == nullptr) GroupeManquant();
    return groupe;
  }
  static TNetParametresBase* GroupeDeTag(TNetDonneeParametresBaseTrv* ADonnee, const char16_t* ATag);
  [[noreturn]] static void GroupeManquant();
  // AOctets bytes read and not used.
  static void Sauter(IFormatter* AFormatter, int32_t AOctets);
};

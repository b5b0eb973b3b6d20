#pragma once
// The parameter head of the teachers' old offline grade-book files: the
// version the file gives (a file too new or too old is refused once the
// user was told), the 64-byte header block, the old steps of the groups'
// layouts in a fixed order, the count header of the stored tables, and the
// closing 64-byte configuration block, each value given to the blocks of
// the school base through their setters.
// Layouts: storage/settings/format-carnets-de-notes.md. Main thread only.
#include <cstdint>

#include "datacore/I_FormatterTessarinAncien.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class IFormatter;
class TBaseXiTrv;
class TNetBase;

class TLecteurParametresTessarinAncien {
 public:
  static constexpr int32_t cTailleEntete = 64;
  static constexpr int32_t cTailleConfiguration = 64;

  // The whole head, from the 2 bytes before the header block to the
  // closing block, into ANetBase (a school net base whose parameter groups
  // exist); the count header lands in ATable's slot of the base's number.
  // The stream ending before the identity's logo abandons the read:
  // "Chargement impossible : le fichier est altéré !" is shown, then
  // EExceptionAbandonLecture (ErreurInconnue) is raised with it. Ending
  // within the logo ends the head without message; a closing block shorter
  // than 64 bytes is ignored.
  static void Lire(IFormatter* AFormatter, TNetBase* ANetBase, TypeTableEntetesComptesTessarin& ATable);

  // The file's version: bytes 0, 2 and 4, then byte 6 as its fourth number.
  // Above this program's version (the fourth number not compared): the
  // message is shown and EExceptionAbandonLecture (VersionUlterieure) is
  // raised; 7.0 or below on two numbers: the same with VersionTropAncienne.
  static TypeVersion VersionDuFichier(const uint8_t* AEntete);

  // The header block given to the blocks; the grid's imposed flag and
  // first day of the week only when AAvecGrille (files below 11). The
  // period choice (word 22) goes to the program's settings of the base's
  // number. An enumeration byte out of its range raises
  // EExceptionLectureFichier "Valeur %d inconnue pour le paramètre %s
  // (décalage ?)". The grade-book option of word 42 has no place in the
  // blocks of this program and is not kept.
  static void AppliquerEntete(TBaseXiTrv* ABaseXi, const uint8_t* AEntete, bool AAvecGrille);

  // The closing configuration block (16-bit words from byte 12, a flag
  // true when its word is not 0); the sequence duration only for a file
  // below 11.
  static void AppliquerConfiguration(TBaseXiTrv* ABaseXi, const uint8_t* ABloc, const TypeVersion& AVersionFichier);
};

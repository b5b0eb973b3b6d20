#pragma once
// TNetFichierParametresVLM: the parameters file of the product base. Beside
// the current form it reads the older stored forms of the parameters, chosen
// by the data version of the base: the groups of versions 12 to 19 and of
// version 11 in their own order (each group reading its own old layout, with
// the old timetable group "QEL" and, in 11, the old establishment-information
// group "IET", whose establishment gets its base-establishment row once the
// groups are read), and the oldest fixed layout below 11. The oldest layout is
// read, its header and the groups' old steps (those the old grade books
// share with it, then the automatic import and the certificate's thresholds),
// as far as a step of the property group whose layout this program does not
// know: the read then stops with a clear error. An old grade-book file reads
// its own parameter head, whose count header is then handed back to its
// reader.
// Layouts: storage/settings/format-fichier-parametres.md. Main thread only.
#include <cstdint>

#include "storage/settings/NetFichierParametresTarvik.h"

class IFormatterTessarinAncien;
class TBaseXiTrv;

class TNetFichierParametresVLM : public TNetFichierParametresTarvik {
  MK_CLASSE(TNetFichierParametresVLM);

 public:
  // The header block and the closing configuration block of the oldest form.
  static constexpr int32_t cTailleEnteteAncienne = 64;
  static constexpr int32_t cTailleConfigurationAncienne = 64;

  TNetFichierParametresVLM(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter);

  // The 64-byte header of the oldest form given to the blocks of ABaseXi (the
  // period choice to the program's settings of its number). An
  // enumeration byte out of its range raises EExceptionLectureFichier
  // "Valeur %d inconnue pour le paramètre %s (décalage ?)"; a first day of
  // the week out of 1 to 7 raises the grid's ERangeError.
  static void AppliquerEnteteAncienne(TBaseXiTrv* ABaseXi, const uint8_t* AEntete);
  // The closing 64-byte block of the oldest form (16-bit fields, a flag
  // taking the low byte); the sequence duration only for a file version
  // below 11.
  static void AppliquerConfigurationAncienne(TBaseXiTrv* ABaseXi, const uint8_t* ABloc,
                                             const TypeVersion& AVersionFichier);

 protected:
  // Operation 0 (reading) is in progress meanwhile; it is ended afterwards,
  // in every case, when this read started it.
  void LireBlocs(IFormatter* AFormatter) override;

 private:
  void LireFormeVersions12A19(IFormatter* AFormatter);
  void LireFormeVersion11(IFormatter* AFormatter);
  void LireFormeAncienne(IFormatter* AFormatter);
  // The head of an old grade book, read by its reader into the base; the
  // count header of the base's slot goes back to the reader.
  void LireCarnetAncien(IFormatterTessarinAncien* ACarnet, IFormatter* AFormatter);
  // The old timetable group and the old establishment-information group,
  // each read by a group of the moment (they are never written again).
  void LireGroupeQEL(IFormatter* AFormatter);
  void LireGroupeIET(IFormatter* AFormatter);
  // The grade-book group when the base supports INetBaseTessarin.
  void LireGroupeTessarinSiCarnet(IFormatter* AFormatter);
  // The file version the oldest form depends on: the version of the file
  // read, else the data version.
  TypeVersion VersionFichier();
};

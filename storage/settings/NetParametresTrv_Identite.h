#pragma once
// The stored group "PID" of the school base: the identity pictures
// (signature, adjoint's signature, stamp), each a Windows bitmap in its file
// form preceded by its size; a size of 0 means no picture. Bases of version
// 20 keep the first picture only; bases below 20 first keep the main
// letterhead (which becomes the letterhead table's main row through the
// letterhead service), and timetable-product bases below 20 no picture at
// all.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include <vector>

#include "storage/settings/NetParametresBaseTrv.h"

class TParametresIdentite;
class TBitmap;
struct TypeEnteteCP;

class TNetParametresIdentite : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresIdentite);

 public:
  TNetParametresIdentite(TNetBase* ANetBase, TParametresIdentite* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // C n and n bytes. A size beyond what the stream still holds raises
  // EReadError before anything is allocated.
  static std::vector<uint8_t> LireOctetsImage(IFormatter* AFormatter);
  // Picture 1 to 3: read, and handed to the block unless its size is 0. A
  // picture that is not a bitmap raises EReadError "Image bitmap invalide".
  void LireImage(IFormatter* AFormatter, int32_t AIndice);
  void EcrireImage(IFormatter* AFormatter, int32_t AIndice);
  // A logo of the grades product's old parameter file (C n and n bytes),
  // given to the letterhead table's main row when there is one; a refusal of
  // the table is ignored.
  void LireLogoEntetePrincipale(IFormatter* AFormatter);
  // The old identity record of the grades product's oldest parameter files
  // and old grade books: 624 raw bytes. The places of the letterhead fields
  // in them are not known, so none is taken: the main letterhead is made
  // (through the letterhead service, with a new header's values) only when
  // the table has none, so that the rows that refer to it can be made; an
  // existing main row is kept as it is.
  void LireAncienneIdentite(IFormatter* AFormatter);
  static constexpr int32_t cTailleAncienneIdentite = 624;

 private:
  // The main letterhead of bases below 20, with the origin of the main row
  // and the label "Principal": the letterhead service creates it, or
  // replaces the main row when the table has one, and the table keeps the
  // number as its main row. A failure of the service (or no service) is
  // ignored: the table keeps its main row.
  void LireEnteteAncienne(IFormatter* AFormatter);
  // AEntete becomes the main letterhead (its origin and label set): created
  // through the letterhead service when the table has no main row, else,
  // with ARemplacer, put in its place (keeping its ident). A failure of the
  // service (or no service) is ignored.
  void AppliquerEntetePrincipale(TypeEnteteCP& AEntete, bool ARemplacer);

  TParametresIdentite* FBloc;  // not owned
};

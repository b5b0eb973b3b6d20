#pragma once
// The stored group "QEL" of grades-product bases written before the school
// base was shared with the timetabling product: the grid, the week
// frequencies and the automatic timetable import kept in the grades base's
// parameter file. It holds nothing of its own: what it reads goes to the
// grid, year and automatic-tasks blocks of the school base through their
// setters (each records its numbered operation). It is read, never written.
// Layouts: storage/settings/format-parametres-anciens.md. Main thread only.
#include <array>
#include <cstdint>

#include "storage/settings/NetParametresBaseTrv.h"

class TNetParametresQELAvantTarvik : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresQELAvantTarvik);

 public:
  // Raw grid record of groups below 11.
  static constexpr int32_t cTailleGrilleBrute = 88;
  // Raw automatic-import record of groups below 11.
  static constexpr int32_t cTailleImportAutoBrut = 360;
  static constexpr uint32_t cNombreSemaines = 52;
  using TypeDrapeauxSemaines = std::array<uint8_t, cNombreSemaines>;

  // ANetBase must hold a school base object.
  explicit TNetParametresQELAvantTarvik(TNetBase* ANetBase);

  // The tag, then by data version: the grid flags and the grid (below 12),
  // the week bytes, the afternoon flag (below 12), the automatic import
  // (below 20) and the sequence length (below 12).
  void Lire(IFormatter* AFormatter) override;
  // Nothing is ever written again in this form: an attempt is a wiring fault
  // (EWriteError).
  void Ecrire(IFormatter* AFormatter) override;

  // The grid: raw record below 11, eight canaried numbers from 11 to 12,
  // nothing from 12.
  void LireGrille(IFormatter* AFormatter);
  // The 52 canaried week bytes, applied as week frequencies.
  void LireSemaines(IFormatter* AFormatter);
  // The automatic timetable import: raw record below 11, canaried values
  // below 20, nothing from 20.
  void LireImportAuto(IFormatter* AFormatter);

  // Week n (1 to 52) goes to the first frequency set when its byte is not 0,
  // to the second when it is.
  void AppliquerSemaines(const TypeDrapeauxSemaines& ASemaines);
};

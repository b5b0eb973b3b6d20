#pragma once
// TNetDonneeParametresBaseTrv: the stored datum "PARAMBASE" of a school base.
// It owns the stored group of every parameter block by tag, applies the
// parameter commands of the main server to the block of the named group (a
// tag without a group is ignored), and reads and writes the groups of the
// parameter file in that file's fixed order. Its own content is empty.
// Exists from 16.0.0.0 in timetable-product bases, from 11.0.0.0 in
// grades-product bases, always otherwise. Main thread only.
#include "datacore/NetParametresBase.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class TNetDonneeParametresBaseTrv : public TNetDonneeParametresBase {
  MK_CLASSE(TNetDonneeParametresBaseTrv);

 public:
  explicit TNetDonneeParametresBaseTrv(TNetBase* ANetBase);

  // The existence version of the datum for a base of AProduit.
  static TypeVersion VersionExistence(TypeProduitMorvaneKelsa AProduit);

  // Creates the groups of the school base over its blocks, in the order of
  // the net base's set-up ("ABS", "BRE", "CTCT", "DEP", "EXP", "PGEP", "GRL",
  // "ANNEE", "CALC", "PCF", "PID", "IMP", "LIBL", "MON", "NOT", "PRV", "PROP",
  // "RESS", "SIT", "STAT", "PTA"). The net base must hold a school base
  // object. The grade-book group is the grade-book base's.
  void CreerGroupes();

  // The parameter file's sequence: "PROP", "GRL", "ANNEE", "LIBL", "PCF",
  // "MON", "PTA", "PID", "CTCT", "IMP", "SIT", "CALC", "PGEP", "PRV", "RESS",
  // "STAT", "ABS", "NOT", "BRE", "EXP", then "TESSARIN" when the base
  // supports INetBaseTessarin and has declared it. A missing group raises
  // EExceptionLectureFichier "Nom de paramètres de base incorrect (décalage
  // ?)" on reading (the stream cannot be followed) and is a wiring fault on
  // writing (same error). The first failure stops the reading; the blocks
  // keep the values set so far.
  void LireGroupes(IFormatter* AFormatter);
  void EcrireGroupes(IFormatter* AFormatter);
};

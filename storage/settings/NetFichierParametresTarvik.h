#pragma once
// TNetFichierParametresTarvik: the parameters file of the school base
// (extension ".vlm"). It owns no data: the "PARAMBASE" datum of its net base
// holds the stored group of every parameter block, and this file reads and
// writes those groups, in the fixed order of the parameters file, inside the
// parameter section of the base file (the datum's own section is empty). At
// the end of a read it publishes TNotifFinLireParametres (the base object)
// through the base's multicast-event manager. Main thread only.
#include "datacore/NetFichier.h"
#include "foundation/Methode.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class TBaseXi;
class TNetDonneeParametresBaseTrv;
class TNetParametresBase;

// Raised once the parameter blocks of a base are read, with its base object.
using TNotifFinLireParametres = TMethode<void(TBaseXi* ABaseXi), struct EtiquetteNotifFinLireParametres>;

class TNetFichierParametresTarvik : public TNetFichierParametres {
  MK_CLASSE(TNetFichierParametresTarvik);

 public:
  TNetFichierParametresTarvik(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter);

  // ---- INetFichierParametres: Lire and Ecrire; AErreur stays empty (the
  // failures are raised).
  void LireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;

  // A base written by a later version raises EExceptionAbandonLecture
  // (VersionUlterieure) before any block is read; then the blocks are read
  // and TNotifFinLireParametres is raised when the base has its event
  // manager. The failures of the base-file family (EExceptionNet: an
  // abandon, a misaligned group...) pass unchanged; any other becomes
  // EExceptionLectureFichier "Erreur lors de la lecture des paramètres de la
  // base: <message>".
  void Lire(IFormatter* AFormatter);
  // Every group writes its stored form, in the fixed order; a base without
  // "PARAMBASE" raises EExceptionEcritureFichier.
  void Ecrire(IFormatter* AFormatter);

  // Whether data of AVersionDonnees were written by a later version than
  // AVersionApplication: both cut to three numbers, or to two for a
  // grade-book base.
  static bool EstVersionUlterieure(const TypeVersion& AVersionDonnees, const TypeVersion& AVersionApplication,
                                   bool ABaseTessarin);

 protected:
  // Every group reads its stored form, in the fixed order.
  virtual void LireBlocs(IFormatter* AFormatter);

  // The base supports INetBaseTessarin (it carries the grade-book group).
  bool EstBaseTessarin();
  // The base's "PARAMBASE" datum; EExceptionLectureFichier "Nom de
  // paramètres de base incorrect (décalage ?)" when it has none.
  TNetDonneeParametresBaseTrv* DonneeParametres();
  // The group of ATag in that datum, the same error when it is missing.
  TNetParametresBase* Groupe(const Chaine& ATag);
  // The grade-book group of a grade-book base, the same error when the base
  // has not declared it.
  TNetParametresBase* GroupeTessarin();
};

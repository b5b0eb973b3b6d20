#pragma once
// The exceptions of base files, base streams and the link (reading,
// writing, locking, checks after reading, a server stop being needed). All
// derive from EResultat and keep its serialised form; only
// EExceptionArretServeurNecessaire is declared for crossing the link.
#include <cstdint>

#include "foundation/ExceptionResultat.h"

MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet);
MK_DECLARER_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionNet);
// By which the receiver of an order recognises an exception that must stop
// the program even after it was answered to the sender.
class IArretServeurNecessaire : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6144CD71-4A3E-4DC3-85AD-E83011124494}"_guid;

 protected:
  ~IArretServeurNecessaire() = default;
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public IArretServeurNecessaire {
  MK_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionNet);

 public:
  using EExceptionNet::EExceptionNet;
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
};

// Why the reading of a base was given up. 6 and 7 are causes this program
// never gives; the numbers of the others are fixed.
enum class TypeCauseAbandonLecture : uint8_t {
  PasDErreur = 0,
  DateModifiee = 1,
  FinFormation = 2,
  VersionUlterieure = 3,
  VersionTropAncienne = 4,
  BaseNonConsultable = 5,
  ResterSilencieux = 8,
  ErreurInconnue = 9,
  CommandeSurConversion = 10,
};

// The reading of a base given up, with its cause and a title; neither is
// serialised (a rebuilt instance has the cause PasDErreur and no title).
class EExceptionAbandonLecture : public EExceptionNet {
  MK_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet);

 public:
  EExceptionAbandonLecture() = default;
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const IPtr<IResultat>& AErreur);

  TypeCauseAbandonLecture GetCause() const { return FCause; }
  const Chaine& GetTitre() const { return FTitre; }
  void SetTitre(const Chaine& ATitre) { FTitre = ATitre; }

 private:
  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  Chaine FTitre;
};

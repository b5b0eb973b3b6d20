#include "storage/common/CarteIdentiteTrv.h"

#include "datacore/FormesCommandeModification.h"
#include "foundation/Formatter.h"

using FormesCommandeModification::VerifierEcriture;
using FormesCommandeModification::VerifierLecture;

MK_DEFINIR_OBJET_SERIALISABLE(TCarteIdentiteTrv, TObjetSerialisable)

const std::array<const char16_t*, TCarteIdentiteTrv::cNombreCompteurs> TCarteIdentiteTrv::cNomsCompteurs = {
    u"NBMATIERES",  u"NBPROFS",       u"NBCLASSES",           u"NBPARTIES",
    u"NBGROUPES",   u"NBSALLES",      u"NBSITES",             u"NBELEVES",
    u"NBRESPONSABLES", u"NBPERSONNELS", u"NBCOURS",           u"NBCONSEILS",
    u"NBRENCONTRES", u"NBABSENCESRESSOURCES", u"NBMEFS",      u"NBSERVICEPREVISIONNELS",
    u"NBDEVOIRS",   u"NBABSENCESELEVES", u"NBNOTES",          u"NBAPPREC",
    u"NBDOCJOINT",  u"NBANCIENELEVE", u"NBSANCTION",          u"NBRETARD",
    u"NBSUIVI",     u"NBPUNITION",    u"NBCAHIERTEXTE"};

bool TCarteIdentiteTrv::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCarteIdentiteTrv, IFSElements>(this, AIID, AObj) ||
         TObjetSerialisable::ChercherInterface(AIID, AObj);
}

void TCarteIdentiteTrv::Serialiser(IFormatter* AFormatter, const TFSElements*) {
  VerifierEcriture(AFormatter->BeginWriteSection(u"CARTEIDENTITE"));
  VerifierEcriture(AFormatter->BeginWriteSection(u"VERSION"));
  VerifierEcriture(AFormatter->WriteString(u"TARVIK20"));
  VerifierEcriture(AFormatter->EndWriteSection());
  for (int32_t i = 0; i < cNombreCompteurs; ++i) {
    VerifierEcriture(AFormatter->BeginWriteSection(cNomsCompteurs[i]));
    VerifierEcriture(AFormatter->WriteCardinal(FCompteurs[i]));
    VerifierEcriture(AFormatter->EndWriteSection());
  }
  VerifierEcriture(AFormatter->BeginWriteSection(u"DATECONSTRUCTION"));
  VerifierEcriture(AFormatter->WriteDateTime(FDateConstruction));
  VerifierEcriture(AFormatter->EndWriteSection());
  VerifierEcriture(AFormatter->BeginWriteSection(u"DATEECRITURE"));
  VerifierEcriture(AFormatter->WriteDateTime(FDateEcriture));
  VerifierEcriture(AFormatter->EndWriteSection());
  VerifierEcriture(AFormatter->BeginWriteSection(u"NOMBASEORIGINAL"));
  VerifierEcriture(AFormatter->WriteString(FNomBaseOriginal));
  VerifierEcriture(AFormatter->EndWriteSection());
  VerifierEcriture(AFormatter->EndWriteSection());
}

void TCarteIdentiteTrv::Deserialiser(IFormatter* AFormatter, const TFSElements*) {
  VerifierLecture(AFormatter->BeginReadSection(u"CARTEIDENTITE"));
  VerifierLecture(AFormatter->BeginReadSection(u"VERSION"));
  Chaine version;
  VerifierLecture(AFormatter->ReadString(version));
  VerifierLecture(AFormatter->EndReadSection());
  for (int32_t i = 0; i < cNombreCompteurs; ++i) {
    VerifierLecture(AFormatter->BeginReadSection(cNomsCompteurs[i]));
    VerifierLecture(AFormatter->ReadCardinal(FCompteurs[i]));
    VerifierLecture(AFormatter->EndReadSection());
  }
  VerifierLecture(AFormatter->BeginReadSection(u"DATECONSTRUCTION"));
  VerifierLecture(AFormatter->ReadDateTime(FDateConstruction));
  VerifierLecture(AFormatter->EndReadSection());
  VerifierLecture(AFormatter->BeginReadSection(u"DATEECRITURE"));
  VerifierLecture(AFormatter->ReadDateTime(FDateEcriture));
  VerifierLecture(AFormatter->EndReadSection());
  VerifierLecture(AFormatter->BeginReadSection(u"NOMBASEORIGINAL"));
  VerifierLecture(AFormatter->ReadString(FNomBaseOriginal));
  VerifierLecture(AFormatter->EndReadSection());
  VerifierLecture(AFormatter->EndReadSection());
}

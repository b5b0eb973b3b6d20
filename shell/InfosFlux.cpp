#include "shell/InfosFlux.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "platform/Ressources.h"

namespace {

const TResourceString rsInfosFluxInitialisation{"shell.InfosFluxInitialisation", u"Initialisation du transfert ..."};
const TResourceString rsInfosFluxTransfert{"shell.InfosFluxTransfert", u"Transfert en cours ..."};
const TResourceString rsInfosFluxTransfertBase{"shell.InfosFluxTransfertBase", u"Transfert de la base en cours ..."};

}  // namespace

MK_DEFINIR_OBJET_SERIALISABLE(TInfosFlux, TObjetSerialisable)

TInfosFlux::TInfosFlux(bool ALiberationAuto) : TInfosFlux(ALiberationAuto, false) {}

TInfosFlux::TInfosFlux(bool ALiberationAuto, bool ASansCompression)
    : TObjetSerialisable(ALiberationAuto), FDrapeau(ASansCompression) {}

void TInfosFlux::Serialiser(IFormatter* AFormatter, const TFSComplet*) { AFormatter->WriteBoolean(FDrapeau); }

void TInfosFlux::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  Boolean drapeau;
  ExigerLecture(AFormatter->ReadBoolean(drapeau));
  FDrapeau = drapeau;
}

void TInfosFlux::GetTexteInitialisation(Chaine& ATexte) { ATexte = LoadResString(rsInfosFluxInitialisation); }

void TInfosFlux::GetTexteTransfert(Chaine& ATexte) { ATexte = LoadResString(rsInfosFluxTransfert); }

MK_DEFINIR_OBJET_SERIALISABLE(TInfosExploitationFluxNetBase, TInfosFlux)

TInfosExploitationFluxNetBase::TInfosExploitationFluxNetBase(bool ALiberationAuto)
    : TInfosExploitationFluxNetBase(ALiberationAuto, {}) {}

TInfosExploitationFluxNetBase::TInfosExploitationFluxNetBase(bool ALiberationAuto,
                                                             const std::vector<Chaine>& AInformations)
    : TInfosFlux(ALiberationAuto, false), FInformations(AInformations), FDrapeauExploitation(false) {}

TInfosExploitationFluxNetBase::~TInfosExploitationFluxNetBase() = default;

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->WriteInteger(static_cast<int32_t>(FInformations.size()));
  for (const Chaine& information : FInformations) AFormatter->WriteString(information);
  AFormatter->WriteBoolean(FDrapeauExploitation);
}

void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  // Each string takes at least its 4-byte length.
  VerifierNombreElementsLu(AFormatter, nombre, 4);
  std::vector<Chaine> informations(static_cast<size_t>(nombre));
  for (Chaine& information : informations) ExigerLecture(AFormatter->ReadString(information));
  Boolean drapeau;
  ExigerLecture(AFormatter->ReadBoolean(drapeau));
  FInformations = std::move(informations);
  FDrapeauExploitation = drapeau;
}

void TInfosExploitationFluxNetBase::GetTexteTransfert(Chaine& ATexte) { ATexte = InfosFlux::TexteTransfertBase(); }

namespace InfosFlux {

Chaine TexteTransfertBase() { return LoadResString(rsInfosFluxTransfertBase); }

void DeclarerInfosFlux() {
  TInfosFlux::GetMetaInfoClasse();
  TInfosExploitationFluxNetBase::GetMetaInfoClasse();
}

}  // namespace InfosFlux

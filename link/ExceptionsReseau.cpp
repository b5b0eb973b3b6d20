#include "link/ExceptionsReseau.h"

#include "link/RessourcesLien.h"
#include "platform/Format.h"
#include "platform/ProprietairePort.h"

MK_DEFINIR_CLASSE(EExceptionReseau, Exception, nullptr)
MK_DEFINIR_CLASSE(EConversionPortImpossible, EExceptionReseau, nullptr)
MK_DEFINIR_CLASSE(EActivationImpossible, EExceptionReseau, nullptr)
MK_DEFINIR_CLASSE(EErreurReseau, EExceptionReseau, nullptr)

EConversionPortImpossible::EConversionPortImpossible(const Chaine& APort) : FPort(APort) { SetMessage(GetTexte()); }

Chaine EConversionPortImpossible::GetTexte() const {
  return Format(LoadResString(RS_ErreurConversionPortTcp), {FPort});
}

EActivationImpossible::EActivationImpossible(TypeDefinitionProtocole AProtocole, int32_t APortNum)
    : FProtocole(AProtocole), FPortNum(APortNum) {
  if (APortNum > 0 && APortNum <= 0xFFFF && AProtocole <= TCP)
    FProgramme = ProgrammeUtilisantPort(AProtocole == TCP ? TypeProtocolePort::Tcp : TypeProtocolePort::Udp,
                                        static_cast<uint16_t>(APortNum));
  SetMessage(GetTexte());
}

Chaine EActivationImpossible::GetTexte() const {
  if (!FProgramme.empty())
    return Format(LoadResString(RS_ErreurActivationIpPrecis), {NomDefinitionProtocole(FProtocole), FPortNum, FProgramme});
  return Format(LoadResString(RS_ErreurActivationIpStandard), {NomDefinitionProtocole(FProtocole), FPortNum});
}

EErreurReseau::EErreurReseau(int32_t ACodeErreur, const Chaine& AAdrDistant)
    : FCodeErreur(ACodeErreur), FAdrDistant(AAdrDistant) {
  SetMessage(GetTexte());
}

Chaine EErreurReseau::GetTexte() const {
  return Format(LoadResString(RS_ErreurReseauFormat), {Format(u"(%d)", {FCodeErreur}), FAdrDistant});
}

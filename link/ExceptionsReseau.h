#pragma once
// The exceptions raised when a transport of the link cannot be activated or
// its socket fails. Each builds its message when it is created, from its
// fields (GetTexte); the texts are resource strings.
#include <cstdint>

#include "link/TypesReseau.h"
#include "platform/Exceptions.h"

class EExceptionReseau : public Exception {
  MK_CLASSE(EExceptionReseau);

 public:
  // The message of the exception's fields.
  virtual Chaine GetTexte() const = 0;

 protected:
  EExceptionReseau() = default;
};

// A local port text that is neither a number nor a known service name.
class EConversionPortImpossible : public EExceptionReseau {
  MK_CLASSE(EConversionPortImpossible);

 public:
  explicit EConversionPortImpossible(const Chaine& APort);
  Chaine GetTexte() const override;
  const Chaine& Port() const { return FPort; }

 private:
  Chaine FPort;
};

// A port already in use. The message names the program that holds it when
// the system can tell, found when the exception is created.
class EActivationImpossible : public EExceptionReseau {
  MK_CLASSE(EActivationImpossible);

 public:
  EActivationImpossible(TypeDefinitionProtocole AProtocole, int32_t APortNum);
  Chaine GetTexte() const override;
  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  int32_t PortNum() const { return FPortNum; }

 private:
  TypeDefinitionProtocole FProtocole;
  int32_t FPortNum;
  Chaine FProgramme;
};

// Any other socket error: its code and the socket's address.
class EErreurReseau : public EExceptionReseau {
  MK_CLASSE(EErreurReseau);

 public:
  EErreurReseau(int32_t ACodeErreur, const Chaine& AAdrDistant);
  Chaine GetTexte() const override;
  int32_t CodeErreur() const { return FCodeErreur; }
  const Chaine& AdrDistant() const { return FAdrDistant; }

 private:
  int32_t FCodeErreur;
  Chaine FAdrDistant;
};

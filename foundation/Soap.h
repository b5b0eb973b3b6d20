#pragma once
// The program's SOAP 1.1 layer (rpc style, SOAP encoding), over the XML
// layer. It stands where a SOAP runtime would: services declare their
// invokable interfaces as constant tables (operations, parameter names and
// types, result type), their remotable classes as records with run-time
// type information (platform/TypeInfo.h: one field table per class,
// enumerations by value name, dynamic arrays as SOAP-encoded arrays), and
// register them in a TRegistreSoap with their namespaces. The registry then
//   - dispatches a request envelope by its SOAPAction ("<namespace>#<op>")
//     to a new instance of the interface's implementing class, parameters
//     matched by name (an absent parameter keeps its empty value), and
//     writes the answer envelope ("<op>Response" holding "return"), or a
//     SOAP 1.1 fault when anything fails;
//   - writes the WSDL 1.1 document of an interface (rpc/encoded binding);
//   - on the calling side, writes a request envelope and reads the answer
//     (a fault raises ESoapFaute).
// Remotable classes are records held by value: a record owns the elements
// of its arrays, which go with it.
//
// On the wire (foundation/format-soap.md): SOAP 1.1, rpc style, SOAP
// encoding, UTF-8. Every value carries its xsi:type: xsd types for scalars
// (Boolean "true"/"false", TDateTime as xsd:dateTime without zone), the
// registered name (prefix NS2, NS3...) for records and arrays
// ("SOAP-ENC:Array" with SOAP-ENC:arrayType "NS2:T[n]", elements "item"); an
// enumeration's value travels as its name typed xsd:string, since peers
// refuse simple values of types they have no schema for. A named type not
// registered travels in its interface's namespace.
// Reading is lenient where peers differ: names matched exactly, then without
// case; base64-typed texts decoded; xsi:nil and href/id references followed;
// unknown elements ignored. Request faults are "SOAP-ENV:Client", header
// entries marked mustUnderstand "SOAP-ENV:MustUnderstand"; nesting, value
// count and array sizes are bounded, so no envelope can exhaust the server.
//
// Main thread only; a registry is filled at start and read-only afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/Texte.h"

struct TTypeInfo;

// The SOAP 1.1 envelope and encoding namespaces.
inline constexpr char16_t cEspaceNomsEnveloppeSoap[] = u"http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char16_t cEspaceNomsEncodageSoap[] = u"http://schemas.xmlsoap.org/soap/encoding/";

// A parameter (or the result) of an operation: its XML name and its type.
struct TParametreSoap {
  const char16_t* Nom;
  const TTypeInfo* Type;
};

// An operation of an invokable interface, in the interface's method order.
struct TOperationSoap {
  const char16_t* Nom;
  const TParametreSoap* Parametres;
  int32_t NombreParametres;
  const TTypeInfo* TypeResultat;  // null: the operation returns nothing
};

// An invokable interface: its name ("IJvSvcWPage"), GUID and operations.
struct TInterfaceSoap {
  const char16_t* Nom;
  TGUID Guid;
  const TOperationSoap* Operations;
  int32_t NombreOperations;
};

enum class TStyleSoap : uint8_t { Rpc, Document };

// The invoke options an interface is registered with.
struct TOptionsInvocationSoap {
  TStyleSoap Style = TStyleSoap::Rpc;
  Chaine Encodage = u"UTF-8";
};

// A SOAP fault: its code ("SOAP-ENV:Server", "SOAP-ENV:Client") and string.
// Raised by the calling side for a fault answer; an implementation may raise
// it to choose its code (any other exception is a "SOAP-ENV:Server" fault
// carrying the exception's message).
class ESoapFaute : public Exception {
  MK_CLASSE(ESoapFaute);

 public:
  ESoapFaute(const Chaine& ACode, const Chaine& AMessage);
  const Chaine& Code() const { return FCode; }

 private:
  Chaine FCode;
};

// An implementing class: one instance per call, made by its factory.
// Invoquer runs the operation of the given index: AArguments holds one
// pointer per parameter, to a value of the parameter's type (decoded from
// the request; the implementation may read them only), AResultat points to
// a value of the result type (null when the operation returns nothing).
class TInvocableSoap {
 public:
  virtual ~TInvocableSoap() = default;
  virtual void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) = 0;
};
using TFabriqueInvocableSoap = std::unique_ptr<TInvocableSoap> (*)();

class TRegistreSoap {
 public:
  TRegistreSoap();
  ~TRegistreSoap();
  TRegistreSoap(const TRegistreSoap&) = delete;
  TRegistreSoap& operator=(const TRegistreSoap&) = delete;

  // A remotable type (record, enumeration or dynamic array) under an XML
  // name (its TTypeInfo name when empty) in a namespace. Registering the
  // same type again replaces its name and namespace.
  void EnregistrerType(const TTypeInfo* AType, const Chaine& AEspaceNoms, const Chaine& ANomXml = Chaine());
  // An invokable interface under its namespace (its SOAPAction prefix, the
  // namespace of its operations' elements).
  void EnregistrerInterface(const TInterfaceSoap& AInterface, const Chaine& AEspaceNoms,
                            const TOptionsInvocationSoap& AOptions = TOptionsInvocationSoap());
  // The implementing class of a registered interface.
  void EnregistrerClasse(const TInterfaceSoap& AInterface, TFabriqueInvocableSoap AFabrique);

  // Runs one request (the envelope's UTF-8 bytes) for the SOAPAction
  // AAction (blanks and surrounding double quotes already removed) and
  // returns the answer envelope's UTF-8 bytes: the operation's response, or
  // a SOAP 1.1 fault when the action is unknown, the envelope malformed, a
  // parameter undecodable or the implementation raised.
  std::string Executer(const Chaine& AAction, const std::string& ARequete) const;

  // The WSDL 1.1 document of a registered interface: the service
  // AService, its port at AAdresse, the target namespace ANamespaceCible.
  Chaine Wsdl(const TInterfaceSoap& AInterface, const Chaine& AService, const Chaine& AAdresse,
              const Chaine& ANamespaceCible) const;

  // Calling side: the request envelope (UTF-8) of an operation of a
  // registered interface with its argument values, and the reading of its
  // answer into AResultat (ESoapFaute for a fault, Exception for anything
  // malformed; AResultat unchanged then). A null AResultat reads the answer
  // for its fault only.
  std::string EnveloppeAppel(const TInterfaceSoap& AInterface, int32_t AOperation, void* const* AArguments) const;
  void LireReponse(const TInterfaceSoap& AInterface, int32_t AOperation, const std::string& AReponse,
                   void* AResultat) const;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> FDonnees;
};

// The fault envelope the web services answer for an exception:
// "<?xml version=\"1.0\" encoding='UTF-8'?>" and a SOAP 1.1 envelope (prefix
// SOAP-ENV) whose Body holds a Fault with the code and the message (escaped
// so that the envelope always parses).
std::string EnveloppeFauteSoap(const Chaine& ACode, const Chaine& AMessage);

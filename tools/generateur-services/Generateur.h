#pragma once
// The generator of the service interfaces: reads the declarations of
// services/interfaces/decl/*.svc and writes, per declaration file (a unit),
// a header and a source: each interface (its methods in slot order, each
// one raising the abstract-operation error unless an implementation gives
// it), its getter, its constant description (the call machinery's data: the
// names, types, flags, options and translations of its methods), its stub
// (each call becomes one call of an IAppelService) and its dispatcher (a
// received call run on an implementation), and the bodies of the
// implementation's methods that do nothing of their own (<unit>_Operations.inc,
// included by the implementation's source) with their declarations (in the
// header, the macro MK_OPERATIONS_GENEREES_<class>, put once in the class
// body as MK_OPERATIONS_GENEREES(<class>)); and one source that declares
// every description at start.
//
// The declaration form, one interface after the other:
//
//   # a comment
//   interface IServiceJourFerie {C6ABD3EB-E2B2-4936-8C66-5DD43981D34A} partiel
//     uses "tables/timetable/TableTrv_JourFerie.h"
//     0 Supprimer(ANumero: Cardinal)
//         ANumero: numero TXiJourFerie
//     1 SupprimerTableau(const ANumeros: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat options 12
//         ANumeros.Elements: numero TXiJourFerie
//
// - the slots count from 0 without gap, in the order of the protocol; an
//   interface marked "partiel" declares only some of its methods (the peer's
//   table gives their positions, by name);
// - parameters: [const|var|out] names: type; types: Cardinal, Integer,
//   Byte, Word, Boolean, Single, string, TDateTime, TGUID, IResultat, "array of T"
//   (open arrays) or the name of a type whose TypeInfo_<name> a "uses"
//   header declares, or "Unit.Type" for the type Type (and its TypeInfo_Type)
//   of the C++ namespace Unit;
// - "overload" after a method's result or options: one of several methods
//   of one name (C++ overloads), each declared so; a remote call reaches the
//   n-th method of that name in the peer's table, so the declaration keeps
//   them in slot order and, with an operation list, skips none before the
//   last it declares;
// - "base IServiceXCP" after the GUID: the interface derives from that
//   whole interface (of any unit; of the same unit, declared before it),
//   whose methods come first in its slots: its own methods number on from
//   the base's count, and its description, stub and dispatcher hold them
//   all. It derives virtually from the base, so that a class implementing
//   the base (itself deriving virtually from it) and, below it, the derived
//   interface shares one base whose methods it gives once. A derived
//   interface is declared whole;
// - "implementation TServiceX" under an interface: the class that implements
//   it locally, whose methods the "corps" lines give;
// - "corps ..." under a method: its body and its declaration in the class
//   are generated, written nowhere by hand (a class has them in one unit).
//   "corps champ TypeX.Champ" writes its value (second parameter) into
//   that field of the row its number (first parameter) names, the row's
//   modifiability checked (ModificationChamp); "corps champ-sans-controle
//   TypeX.Champ" the same without that check (ModificationChampSansControle);
//   "corps tableau Operation suppression|modification|creation
//   succes|sans-succes" is the array form of the single operation: Operation
//   run for each number of the array (first parameter) with the method's
//   other parameters, under its option (last parameter), through the
//   framework's OperationTableau over Xi(), its partial result of that kind,
//   its successes counted or not;
// - translations under a method: "<path>: numero <table class>",
//   "<path>: article <table class>", "<path>: numero-genre <genre parameter>
//   [<table class or nil>, ...]".
// Errors name the file and the line.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace GenerateurServices {

class EErreurDeclaration : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TFichierGenere {
  std::string Nom;  // relative to the output folder
  std::string Texte;
};

// The files generated from the declaration files (name without folder and
// ".svc" → text); the unit of a file is its name. Raises EErreurDeclaration.
std::vector<TFichierGenere> Generer(const std::map<std::string, std::string>& ADeclarations);

}  // namespace GenerateurServices

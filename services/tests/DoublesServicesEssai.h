#pragma once
// Recording doubles of service interfaces, made from an interface's
// description alone: registered in a list of service proxies under the
// interface's GUID, the description's stub hands each call to a recorder,
// which writes it in one journal shared by every double of the object, as
// "IServiceVille.ModifierDepartement(3,0)" (the parameters in order, out
// parameters left out, each value printed from its type information:
// numbers and enumerations as ordinals, texts in double quotes, arrays and
// sets as [a,b], records as {a,b}; a login or password, whether a text
// parameter named ALogin... or AMotDePasse... or a scrambled field of a
// record, as the mask "********"), then runs the double's action, if any
// (a test that needs the callee's effect gives it). On cue, the k-th call
// (counting every call of every double of the object, from 1) raises instead
// of running its action, once journaled.
//   TDoublesServices doubles(&liste);
//   doubles.Simuler(DescriptionServiceVille);
//   doubles.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
//   ... EXPECT_EQ(doubles.Journal(), (std::vector<std::string>{"IServiceVille.Creer(\"A\",1)"}));
// The list holds the doubles; they outlive this object as long as it keeps
// them. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Texte.h"
#include "services/interfaces/DescriptionService.h"

class TListeProxiesServicesInvocables;

class TDoublesServices {
 public:
  // The method of rank ASlot called with the argument table AArguments (as
  // a dispatcher receives it).
  using TAction = std::function<void(int32_t ASlot, void* const* AArguments)>;

  explicit TDoublesServices(TListeProxiesServicesInvocables* AListe);
  ~TDoublesServices();
  TDoublesServices(const TDoublesServices&) = delete;
  TDoublesServices& operator=(const TDoublesServices&) = delete;

  // A double of the described interface registered in the list, replacing
  // whatever was registered under its GUID.
  void Simuler(const TDescriptionService& ADescription, TAction AAction = {});
  // The call of rank AAppel (from 1) raises through ALever; 0: none.
  void EchouerAuAppel(int32_t AAppel, std::function<void()> ALever);
  const std::vector<std::string>& Journal() const;
  int32_t NombreAppels() const;

  // A value printed as the journal prints it.
  static std::string Valeur(const void* AValeur, const TTypeInfo* AType);

  struct TEtat;

 private:
  TListeProxiesServicesInvocables* FListe;
  std::shared_ptr<TEtat> FEtat;
};

// Helpers of the doubles' actions and of the journals' expectations.
namespace DoublesServicesEssai {

// The numbers of the open array of numbers at AArguments[AIndice].
std::vector<uint32_t> Tableau(void* const* AArguments, int32_t AIndice);
// Numbers printed as the journal prints an array: "[3,5]".
std::string Liste(const std::vector<uint32_t>& ANumeros);
// Whether the method of rank ASlot of the description is named ANom.
bool Methode(const TDescriptionService& ADescription, int32_t ASlot, const char16_t* ANom);

// What a called service would do to the rows, given the call's argument
// table.
using TEffet = std::function<void(void* const*)>;
// The action of a double of the described interface: the effect of each
// named method, the others journaled only.
TDoublesServices::TAction Effets(const TDescriptionService& ADescription,
                                 std::vector<std::pair<Chaine, TEffet>> AEffets);

}  // namespace DoublesServicesEssai

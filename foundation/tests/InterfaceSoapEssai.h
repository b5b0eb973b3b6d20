#pragma once
// A small invokable interface for the tests of the SOAP layer and of what
// carries it: an enumeration, a record holding a nested record and arrays,
// arrays of texts, booleans and integers; its implementation echoes and
// fails on demand.
#include <stdexcept>
#include <vector>

#include "foundation/Soap.h"
#include "platform/Boolean.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

namespace SoapEssai {

inline constexpr char16_t kEspaceInterface[] = u"urn:JvSvcEssai-PortEssai";
inline constexpr char16_t kEspaceTypes[] = u"urn:JvSvcEssai-Types";

enum TypeCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };
MK_TYPEINFO_ENUMERATION(TypeCouleurEssai, u"ceRouge", u"ceVert", u"ceBleu");

using TArrayOfTexteEssai = std::vector<Chaine>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfTexteEssai, &TypeInfo_String);

struct TAdresseEssai {
  Chaine Ville;
  int32_t CodePostal = 0;
  friend bool operator==(const TAdresseEssai&, const TAdresseEssai&) = default;
};
MK_TYPEINFO_RECORD(TAdresseEssai, MK_CHAMP(TAdresseEssai, Ville, &TypeInfo_String),
                   MK_CHAMP(TAdresseEssai, CodePostal, &TypeInfo_Integer));

using TArrayOfAdresseEssai = std::vector<TAdresseEssai>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfAdresseEssai, &TypeInfo_TAdresseEssai);

struct TFicheEssai {
  Chaine Nom;
  Boolean Actif;
  int32_t Age = 0;
  uint32_t Points = 0;
  int64_t Identifiant = 0;
  double Moyenne = 0;
  TypeCouleurEssai Couleur = ceRouge;
  TAdresseEssai Adresse;
  TArrayOfTexteEssai Surnoms;
  TArrayOfAdresseEssai Anciennes;
  friend bool operator==(const TFicheEssai& A, const TFicheEssai& B) {
    return A.Nom == B.Nom && bool(A.Actif) == bool(B.Actif) && A.Age == B.Age && A.Points == B.Points &&
           A.Identifiant == B.Identifiant && A.Moyenne == B.Moyenne && A.Couleur == B.Couleur &&
           A.Adresse == B.Adresse && A.Surnoms == B.Surnoms && A.Anciennes == B.Anciennes;
  }
};
MK_TYPEINFO_RECORD(TFicheEssai, MK_CHAMP(TFicheEssai, Nom, &TypeInfo_String),
                   MK_CHAMP(TFicheEssai, Actif, &TypeInfo_Boolean), MK_CHAMP(TFicheEssai, Age, &TypeInfo_Integer),
                   MK_CHAMP(TFicheEssai, Points, &TypeInfo_Cardinal),
                   MK_CHAMP(TFicheEssai, Identifiant, &TypeInfo_Int64),
                   MK_CHAMP(TFicheEssai, Moyenne, &TypeInfo_Double),
                   MK_CHAMP(TFicheEssai, Couleur, &TypeInfo_TypeCouleurEssai),
                   MK_CHAMP(TFicheEssai, Adresse, &TypeInfo_TAdresseEssai),
                   MK_CHAMP(TFicheEssai, Surnoms, &TypeInfo_TArrayOfTexteEssai),
                   MK_CHAMP(TFicheEssai, Anciennes, &TypeInfo_TArrayOfAdresseEssai));

enum TOperationEssai : int32_t { oeSaluer, oeRenvoyer, oeEchouer, oeCompter, oeVider };

inline constexpr TParametreSoap kParametresSaluer[] = {{u"ANom", &TypeInfo_String}, {u"AFois", &TypeInfo_Integer}};
inline constexpr TParametreSoap kParametresRenvoyer[] = {{u"AFiche", &TypeInfo_TFicheEssai}};
inline constexpr TParametreSoap kParametresEchouer[] = {{u"AGenre", &TypeInfo_String}};
inline constexpr TParametreSoap kParametresCompter[] = {{u"ATextes", &TypeInfo_TArrayOfTexteEssai},
                                                        {u"ASeulementVides", &TypeInfo_Boolean}};
inline constexpr TOperationSoap kOperationsEssai[] = {
    {u"Saluer", kParametresSaluer, 2, &TypeInfo_String},
    {u"Renvoyer", kParametresRenvoyer, 1, &TypeInfo_TFicheEssai},
    {u"Echouer", kParametresEchouer, 1, &TypeInfo_Boolean},
    {u"Compter", kParametresCompter, 2, &TypeInfo_Integer},
    {u"Vider", nullptr, 0, nullptr},
};
inline constexpr TInterfaceSoap kInterfaceEssai{
    u"IJvSvcEssai", {0x5D0C1A7E, 0x1B2C, 0x4D3E, {0x8F, 0x90, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}}, kOperationsEssai,
    5};

// Calls seen by the implementation, for the tests to look at.
inline int GNombreVider = 0;

class TEssaiSoap : public TInvocableSoap {
 public:
  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override {
    switch (AOperation) {
      case oeSaluer: {
        const auto& nom = *static_cast<const Chaine*>(AArguments[0]);
        const int32_t fois = *static_cast<const int32_t*>(AArguments[1]);
        Chaine texte = u"Bonjour " + nom;
        for (int32_t i = 1; i < fois; ++i) texte += u", bonjour " + nom;
        *static_cast<Chaine*>(AResultat) = texte;
        return;
      }
      case oeRenvoyer: {
        TFicheEssai fiche = *static_cast<const TFicheEssai*>(AArguments[0]);
        ++fiche.Age;
        *static_cast<TFicheEssai*>(AResultat) = fiche;
        return;
      }
      case oeEchouer: {
        const auto& genre = *static_cast<const Chaine*>(AArguments[0]);
        if (genre == u"faute") throw ESoapFaute(u"SOAP-ENV:Client", u"Refusé : <pas> de \"droit\" & rien");
        if (genre == u"exception") throw Exception(u"Échec de l'opération");
        if (genre == u"std") throw std::runtime_error("panne");
        if (genre == u"entier") throw 42;
        *static_cast<Boolean*>(AResultat) = true;
        return;
      }
      case oeCompter: {
        const auto& textes = *static_cast<const TArrayOfTexteEssai*>(AArguments[0]);
        const bool vides = *static_cast<const Boolean*>(AArguments[1]);
        int32_t nombre = 0;
        for (const Chaine& t : textes)
          if (!vides || t.empty()) ++nombre;
        *static_cast<int32_t*>(AResultat) = nombre;
        return;
      }
      case oeVider:
        ++GNombreVider;
        return;
    }
  }
};

inline std::unique_ptr<TInvocableSoap> CreerEssaiSoap() { return std::make_unique<TEssaiSoap>(); }

// A registry holding the interface, its class and its types.
inline void EnregistrerEssai(TRegistreSoap& ARegistre) {
  ARegistre.EnregistrerType(&TypeInfo_TypeCouleurEssai, kEspaceTypes);
  ARegistre.EnregistrerType(&TypeInfo_TAdresseEssai, kEspaceTypes);
  ARegistre.EnregistrerType(&TypeInfo_TArrayOfTexteEssai, kEspaceTypes);
  ARegistre.EnregistrerType(&TypeInfo_TArrayOfAdresseEssai, kEspaceTypes);
  ARegistre.EnregistrerType(&TypeInfo_TFicheEssai, kEspaceTypes);
  ARegistre.EnregistrerInterface(kInterfaceEssai, kEspaceInterface);
  ARegistre.EnregistrerClasse(kInterfaceEssai, &CreerEssaiSoap);
}

}  // namespace SoapEssai

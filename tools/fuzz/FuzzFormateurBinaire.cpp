// The binary formatter, plain and size-prefixed, reading values and objects
// (foundation/format-binaire.md): every stored and exchanged binary payload
// goes through it, and an object read creates whatever class the bytes name.
#include <cstdint>
#include <memory>

#include "datacore/ResultatsBase.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfString.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/FormatsSerialisation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tools/fuzz/Fuzz.h"
#include "tools/fuzz/LecteurValeurs.h"

namespace FuzzFormateurBinaire {

using namespace LecteurValeurs;

std::unique_ptr<TBinaryFormatter> Formateur(TStream& AFlux, bool AAvecTaille, bool ALeverExceptions) {
  if (AAvecTaille)
    return std::make_unique<TBinaryFormatterWithSize>(TEncoding::UTF8(), ALeverExceptions, &AFlux, false, nullptr);
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), ALeverExceptions, &AFlux, false, nullptr);
}

// A seed: what AEcrire writes with the formatter of that form, read back
// by ALectures.
template <class F>
void Graine(const std::string& ANom, bool AAvecTaille, uint8_t AFormat, std::vector<uint8_t> ALectures, F AEcrire) {
  TBytesStream flux;
  std::unique_ptr<TBinaryFormatter> formateur = Formateur(flux, AAvecTaille, true);
  AEcrire(*formateur);
  Entree entree;
  entree.AvecTaille = AAvecTaille;
  entree.LeverExceptions = true;
  entree.Format = AFormat;
  entree.Lectures = std::move(ALectures);
  entree.Flux = flux.Bytes();
  Fuzz::EcrireGraine(ANom + (AAvecTaille ? "-taille" : ""), Assembler(entree));
}

}  // namespace FuzzFormateurBinaire

namespace FuzzFormateurBinaire {

void InitialiserCible() {}

void EcrireGraines() {
  for (bool avecTaille : {false, true}) {
    Graine("primitives", avecTaille, 0,
           {clBoolean, clChar, clShortInt, clSmallInt, clLongInt, clInt64, clByte, clWord, clLongWord, clSingle,
            clDouble, clExtended, clDateTime, clString, clClass, clGUID, clStream},
           [](TBinaryFormatter& f) {
             f.WriteBoolean(true);
             f.WriteChar(u'é');
             f.WriteShortInt(-5);
             f.WriteSmallInt(-300);
             f.WriteLongInt(70000);
             f.WriteInt64(-1234567890123);
             f.WriteByte(200);
             f.WriteWord(60000);
             f.WriteLongWord(4000000000u);
             f.WriteSingle(1.5f);
             f.WriteDouble(2.25);
             f.WriteExtended(1.0L);
             f.WriteDateTime(45000.5);
             f.WriteString(u"école");
             f.WriteClass(TErreur::StaticClass());
             f.WriteGUID(IFormatter::IID);
             TMemoryStream contenu;
             const uint8_t octets[] = {0xAB, 0xCD, 0xEF};
             contenu.Write(octets, sizeof octets);
             f.WriteStream(&contenu);
           });
    Graine("section", avecTaille, 0, {clDebutSection, clLongInt, clString, clFinSection, clLongInt},
           [](TBinaryFormatter& f) {
             f.BeginWriteSection(u"SECTION");
             f.WriteLongInt(7);
             f.WriteString(u"dans la section");
             f.EndWriteSection();
             f.WriteLongInt(8);
           });
    Graine("types", avecTaille, 0, {clEnumeration, clEnsemble, clTableauEntiers, clTableauTextes, clRecord},
           [](TBinaryFormatter& f) {
             // The same layouts as the reads' types (LecteurValeurs.cpp).
             f.WriteLongInt(2);
             const uint8_t ensemble[8] = {0x18, 0, 0, 0, 0, 0, 0, 0x10};
             f.WriteBuffer(ensemble, sizeof ensemble);
             f.WriteInteger(3);
             for (int32_t v : {1, -2, 3}) f.WriteInteger(v);
             f.WriteInteger(2);
             f.WriteString(u"un");
             f.WriteString(u"deux");
             f.WriteInteger(9);
             f.WriteString(u"point");
             f.WriteDouble(0.5);
           });
    // Objects of the serialisable classes the program exchanges, read in
    // both forms.
    for (uint8_t lecture : {uint8_t(clObjetReference), uint8_t(clObjetPossede)}) {
      const std::string forme = lecture == clObjetReference ? "reference" : "possede";
      Graine("erreur-" + forme, avecTaille, 0, {lecture, lecture}, [](TBinaryFormatter& f) {
        IPtr<IResultat> erreur = NouvelleErreur(u"parent");
        erreur->AjouterResultat(NouvelleErreur(u"enfant"));
        f.WriteObject(static_cast<IInterface*>(erreur.get()), TFSComplet::Classe());
        f.WriteObject(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
      });
      Graine("tableaux-" + forme, avecTaille, 0, {lecture, lecture}, [](TBinaryFormatter& f) {
        TArrayOfCardinal cardinaux(0, 100);
        for (uint32_t v : {9u, 3u, 3u}) cardinaux.Ajouter(v);
        f.WriteObject(static_cast<TObject*>(&cardinaux), TFSComplet::Classe());
        TArrayOfString textes(0, 100);
        textes.Ajouter(u"a");
        textes.Ajouter(u"bé");
        f.WriteObject(static_cast<TObject*>(&textes), TFSComplet::Classe());
      });
      Graine("flux-" + forme, avecTaille, 0, {lecture}, [](TBinaryFormatter& f) {
        TFluxSerialisable flux;
        const uint8_t octets[] = {1, 2, 3, 4};
        flux.Write(octets, sizeof octets);
        f.WriteObject(static_cast<TObject*>(&flux), TFSComplet::Classe());
      });
      Graine("exception-" + forme, avecTaille, 0, {lecture}, [](TBinaryFormatter& f) {
        EExceptionLectureStream exception(NouvelleErreur(u"cause"));
        f.WriteObject(static_cast<TObject*>(&exception), TFSComplet::Classe());
      });
    }
  }
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  Entree entree;
  if (!Decouper(AOctets, ATaille, entree)) return 0;
  TBytesStream flux(entree.Flux);
  std::unique_ptr<TBinaryFormatter> formateur = Formateur(flux, entree.AvecTaille, entree.LeverExceptions);
  // A short or malformed stream is EReadError; an enumeration or set out of
  // its range ERangeError; an unknown class name the plain error "Les
  // méta-informations de nom ... sont incomplètes ou manquantes."; an
  // article command read without the stored table its article belongs to
  // EExceptionDeserialisationArticle ("Article sérialisé sans table
  // stockée"): nothing here gives a command its table.
  Fuzz::Tolerer({EReadError::StaticClass(), ERangeError::StaticClass(), Exception::StaticClass(),
                 EExceptionDeserialisationArticle::StaticClass()},
                [&] { Lire(formateur.get(), entree); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"formateur_binaire", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFormateurBinaire

#pragma once
// Text storages of the debug loggers: each receives pieces of text, blanks
// and line ends and puts them somewhere: a string, a UTF-8 stream, the
// debugger's output, a memo, a message box, two storages at once, nowhere.
// Line-buffered storages (TStringBuffer) hand each complete line to flush,
// and flush what is left when they are freed.
// One thread at a time per storage.
#include "platform/Classe.h"
#include "platform/Texte.h"

class TStream;
class TMemoryStream;

class TTextStorage : public TObject {
  MK_CLASSE(TTextStorage);

 public:
  virtual void clear() = 0;
  virtual void ad(const Chaine& AStr) = 0;
  // One blank.
  virtual void ad_() = 0;
  // A line end.
  virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
  MK_CLASSE(TNilStorage);

 public:
  void clear() override {}
  void ad(const Chaine&) override {}
  void ad_() override {}
  void adln() override {}
};

// Everything in one string, lines ended by CR LF.
class TStringStorage : public TTextStorage {
  MK_CLASSE(TStringStorage);

 public:
  void clear() override { fBuffer.clear(); }
  void ad(const Chaine& AStr) override { fBuffer += AStr; }
  void ad_() override { fBuffer += u' '; }
  void adln() override { fBuffer += u"\r\n"; }
  const Chaine& Texte() const { return fBuffer; }

 protected:
  Chaine fBuffer;
};

// Hands each line, without its end, to flush.
class TStringBuffer : public TStringStorage {
  MK_CLASSE(TStringBuffer);

 public:
  void adln() override;
  virtual void flush(const Chaine& AStr) = 0;

 protected:
  // Flushes the text left without a line end; the destructor of each class
  // that implements flush calls it (flush cannot be reached from here once
  // the derived part is gone).
  void FlushReste();
};

// The debugger's output (the standard error stream here).
class TDebugStorage : public TStringBuffer {
  MK_CLASSE(TDebugStorage);

 public:
  ~TDebugStorage() override;
  void flush(const Chaine& AStr) override;
};

// The memo control the lines go to; the window kit's memo implements it.
class TCustomMemo {
 public:
  virtual void AjouterLigne(const Chaine& ALigne) = 0;
  virtual void DefilerEnBas() = 0;

 protected:
  ~TCustomMemo() = default;
};

class TMemoStorage : public TStringBuffer {
  MK_CLASSE(TMemoStorage);

 public:
  // AMemo is not owned and must outlive the storage.
  explicit TMemoStorage(TCustomMemo& AMemo) : FMemo(AMemo) {}
  ~TMemoStorage() override;
  // Empties the buffer only: the memo keeps its lines.
  void clear() override { fBuffer.clear(); }
  void flush(const Chaine& AStr) override;

 private:
  TCustomMemo& FMemo;
};

// A message box per line, captioned "Debug log". A server has no desktop to
// show it on: the line goes to the debugger's output under that caption.
class TDialogStorage : public TStringBuffer {
  MK_CLASSE(TDialogStorage);

 public:
  ~TDialogStorage() override;
  void flush(const Chaine& AStr) override;
};

// UTF-8 bytes written to a stream that is not owned.
class TUTF8StreamStorage : public TTextStorage {
  MK_CLASSE(TUTF8StreamStorage);

 public:
  explicit TUTF8StreamStorage(TStream& AStream) : FStream(AStream) {}
  // Sets the stream's size to 0.
  void clear() override;
  void ad(const Chaine& AStr) override;
  void ad_() override;
  void adln() override;

 private:
  TStream& FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
  MK_CLASSE(TMemStreamStorage);

 public:
  explicit TMemStreamStorage(TMemoryStream& AStream);
};

// Both storages (not owned), first then second.
class TDualStorage : public TTextStorage {
  MK_CLASSE(TDualStorage);

 public:
  TDualStorage(TTextStorage* AStorage1, TTextStorage* AStorage2) : FStorage1(AStorage1), FStorage2(AStorage2) {}
  void clear() override;
  void ad(const Chaine& AStr) override;
  void ad_() override;
  void adln() override;

 protected:
  TTextStorage* FStorage1;
  TTextStorage* FStorage2;
};

// The storage of the debug loggers: everything in its own memory stream
// (UTF-8), echoed to a second storage (silent at first). It owns both.
// FLineEnd is written at the next line end, then forgotten.
class TDbgStorage : public TDualStorage {
  MK_CLASSE(TDbgStorage);

 public:
  TDbgStorage();
  ~TDbgStorage() override;
  TDbgStorage(const TDbgStorage&) = delete;
  TDbgStorage& operator=(const TDbgStorage&) = delete;

  void adln() override;
  // Replaces the second storage (the previous one is freed); takes ASecond.
  void SetSecond(TTextStorage* ASecond);
  TMemoryStream& MemStream() { return *FMemStream; }
  void SetLineEnd(const Chaine& ALineEnd) { FLineEnd = ALineEnd; }

 private:
  TMemoryStream* FMemStream;
  Chaine FLineEnd;
};

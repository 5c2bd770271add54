'use strict';
// The page's side of the form: it maps the DOM's events to the form
// controller (WebAssembly, web/page_bindings.cpp) and the controller's view
// calls to the DOM. What the form does (presets, section moves, the count
// rule, the input check, the report) is decided by the controller only.
(async () => {
  // The module first, while the page may still be parsed; then the DOM.
  // The window's load comes after every script, loaded or failed.
  if (typeof createTavrolen === 'undefined') {
    const script = document.getElementById('tavrolen-script');
    await new Promise((done) => {
      script.addEventListener('load', done, { once: true });
      script.addEventListener('error', done, { once: true });
      window.addEventListener('load', done, { once: true });
    });
  }
  // A failure, thrown or rejected, is awaited below, once the DOM is there.
  const loading = (async () => {
    if (typeof createTavrolen === 'undefined') throw new Error('tavrolen.js did not load');
    return createTavrolen();
  })();
  loading.catch(() => {});
  // Opens the local storage while the module still loads: its first use
  // waits for the browser to read it.
  try {
    void localStorage.length;
  } catch {
    // storage switched off: nothing is remembered
  }
  if (document.readyState === 'loading') {
    await new Promise((done) => document.addEventListener('DOMContentLoaded', done, { once: true }));
  }

  const byId = (id) => document.getElementById(id);
  const form = byId('form');
  const report = byId('RichEdit');
  const errorBox = byId('error-box');
  const share = byId('ButtonShare');
  let reportLines = [];
  // The message the error box shows now: a field focused while it stands is
  // the field it is about.
  let errorText = '';
  let focusAfterError = null;

  const isCount = (el) => el.getAttribute('role') === 'spinbutton';
  const stepButtons = (name) => form.querySelectorAll(`button.step[data-count="${name}"]`);

  function focusAndSelect(el) {
    el.focus();
    if (typeof el.select === 'function') el.select();
    el.scrollIntoView({ block: 'nearest' });
  }

  // A refused field: marked invalid, its message tied to it, until it is
  // edited or the next calculation.
  function markRefused(el, text) {
    const message = document.createElement('p');
    message.className = 'field-error';
    message.id = `${el.id}-error`;
    message.textContent = text;
    el.closest('.row').after(message);
    el.setAttribute('aria-invalid', 'true');
    el.setAttribute('aria-describedby', message.id);
  }

  function clearRefusal(el) {
    if (el.getAttribute('aria-invalid') !== 'true') return;
    el.removeAttribute('aria-invalid');
    el.removeAttribute('aria-describedby');
    byId(`${el.id}-error`)?.remove();
  }

  const view = {
    controlText(name) {
      const el = byId(name);
      if (el.tagName === 'SELECT') return el.selectedIndex < 0 ? '' : el.options[el.selectedIndex].text;
      return el.value;
    },
    setControlText(name, text) {
      const el = byId(name);
      el.value = text;
      if (isCount(el)) {
        el.setAttribute('aria-valuenow', text);
        page.countChanged(name); // as a typed change
      }
    },
    isChecked: (name) => byId(name).checked,
    setChecked(name, checked) {
      byId(name).checked = checked;
    },
    listIndex: (name) => byId(name).selectedIndex,
    setListIndex(name, index) {
      byId(name).selectedIndex = index;
    },
    setEnabled(name, enabled) {
      const el = byId(name);
      el.disabled = !enabled;
      if (isCount(el)) {
        for (const button of stepButtons(name)) button.disabled = !enabled;
      }
    },
    // The rows below the section's new height are cut off, as in the window.
    setSectionHeight(section, height) {
      for (const row of byId(section).querySelectorAll(':scope > .row')) {
        row.hidden = Number(row.dataset.bottom) > height;
      }
    },
    focusAndSelect(name) {
      const el = byId(name);
      if (errorText) markRefused(el, errorText);
      if (errorBox.open) focusAfterError = el;
      else focusAndSelect(el);
    },
    showError(text) {
      errorText = text;
      byId('error-text').textContent = text;
      if (!errorBox.open) errorBox.showModal();
    },
    showReport(lines) {
      reportLines = lines;
      report.value = lines.join('\n');
      share.disabled = lines.length === 0;
    },
    reportLines: () => reportLines,
    announce(notice) {
      byId('notice').textContent = notice;
    },
    printReport(lines, title) {
      byId('print-copy').textContent = lines.join('\n');
      // The title names the printout, and the file when printed to PDF.
      const before = document.title;
      document.title = title;
      window.addEventListener('afterprint', () => { document.title = before; }, { once: true });
      window.print();
    },
    openLink(link) {
      window.open(link, '_blank', 'noopener');
    },
    // These answer a failure with its reason (a thrown error would pass
    // through the controller unseen) and success with ''.
    download(name, text) {
      try {
        const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
        return '';
      } catch (error) {
        return String(error?.message ?? error);
      }
    },
    readRemembered() {
      try {
        return localStorage.getItem(rememberedKey);
      } catch {
        return null; // storage switched off: nothing remembered
      }
    },
    writeRemembered(text) {
      try {
        localStorage.setItem(rememberedKey, text);
        return '';
      } catch (error) {
        return String(error?.message ?? error);
      }
    },
    logLine(line) {
      console.warn(line);
    },
  };
  const rememberedKey = 'tavrolen.last';

  let tavrolen;
  try {
    tavrolen = await loading;
  } catch (error) {
    // The form stays inert: nothing could reach a controller.
    console.error(error);
    byId('load-error').hidden = false;
    return;
  }
  const page = new tavrolen.Page(view);

  // Every event reaches the controller through here: a new event has no
  // error message standing yet.
  function act(step) {
    errorText = '';
    step();
  }

  function calculate() {
    act(() => {
      for (const el of form.querySelectorAll('[aria-invalid="true"]')) clearRefusal(el);
      page.calculate();
    });
    // On a phone the report stands below the button: bring it into view.
    if (!errorBox.open && reportLines.length > 0 && window.matchMedia('(max-width: 700px)').matches) {
      report.scrollIntoView({ block: 'start' });
    }
  }

  function stepCount(el, steps) {
    if (el.disabled) return;
    view.setControlText(el.id, tavrolen.steppedCountText(el.value, steps));
  }

  // The field a refusal names gets the focus once the box is closed: at
  // once by «ОК», or when Escape's close arrives.
  function focusAfterErrorBox() {
    const el = focusAfterError;
    focusAfterError = null;
    if (el) focusAndSelect(el);
  }
  errorBox.addEventListener('close', focusAfterErrorBox);
  byId('error-ok').addEventListener('click', () => {
    errorBox.close();
    focusAfterErrorBox();
  });

  byId('ButtonCalc').addEventListener('click', calculate);
  byId('ButtonPrint').addEventListener('click', () => act(() => page.print()));
  byId('LabelSite').addEventListener('click', (event) => {
    event.preventDefault();
    act(() => page.openSite());
  });

  form.addEventListener('change', (event) => {
    const el = event.target;
    if (el.tagName === 'SELECT') act(() => page.listPicked(el.id));
    else if (el.type === 'checkbox') act(() => page.totalAreaClicked(el.id));
  });
  form.addEventListener('input', (event) => {
    const el = event.target;
    clearRefusal(el);
    if (isCount(el)) {
      el.setAttribute('aria-valuenow', el.value);
      act(() => page.countChanged(el.id));
    }
  });
  // Leaving a count limits it to its range.
  form.addEventListener('focusout', (event) => {
    const el = event.target;
    if (!isCount(el)) return;
    const limited = tavrolen.rangeLimitedCountText(el.value);
    if (limited !== null) act(() => view.setControlText(el.id, limited));
  });
  form.addEventListener('click', (event) => {
    const button = event.target.closest('button.step');
    if (button) act(() => stepCount(byId(button.dataset.count), Number(button.dataset.step)));
  });
  const countKeys = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };
  form.addEventListener('keydown', (event) => {
    const el = event.target;
    if (isCount(el) && event.key in countKeys) {
      event.preventDefault();
      act(() => stepCount(el, countKeys[event.key]));
    } else if (event.key === 'Enter' && (el.tagName === 'INPUT' || el.tagName === 'SELECT')) {
      // «Расчитать» is the form's default button.
      event.preventDefault();
      calculate();
    }
  });

  // Estimates: «Новый расчет», a file picked or dropped, a download.
  const estimateFile = byId('estimate-file');
  async function openEstimate(file) {
    if (!file) return;
    const text = await file.text();
    act(() => page.openEstimateText(file.name, text));
  }
  byId('ButtonNew').addEventListener('click', () => act(() => page.newEstimate()));
  byId('ButtonSave').addEventListener('click', () => act(() => page.saveEstimate()));
  byId('ButtonOpen').addEventListener('click', () => estimateFile.click());
  estimateFile.addEventListener('change', () => {
    openEstimate(estimateFile.files[0]);
    estimateFile.value = '';
  });
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
  });
  document.addEventListener('drop', (event) => {
    if (!event.dataTransfer?.files.length) return;
    event.preventDefault();
    openEstimate(event.dataTransfer.files[0]);
  });
  // Ctrl+S and Ctrl+O as in the windows (Ctrl+N stays the browser's).
  document.addEventListener('keydown', (event) => {
    if (!event.ctrlKey || event.altKey || event.shiftKey || errorBox.open) return;
    const key = event.key.toLowerCase();
    if (key === 's' || key === 'ы') {
      event.preventDefault();
      act(() => page.saveEstimate());
    } else if (key === 'o' || key === 'щ') {
      event.preventDefault();
      estimateFile.click();
    }
  });

  if (navigator.share) {
    share.hidden = false;
    share.disabled = true;
    share.addEventListener('click', () => {
      navigator.share({ title: share.dataset.title, text: reportLines.join('\n') }).catch(() => {});
    });
  }

  // The start sequence again, now with the input remembered from the last
  // calculation (nothing could be typed before: the form was inert).
  act(() => page.start());
  form.inert = false;
  document.documentElement.dataset.ready = 'true';
  performance.mark('tavrolen-ready');

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
